#pragma once

#include "AppKit/ViewController.h"
#include "Correct Answers/ZRHotspotCorrectAnswerControlsDelegate.h"
#include "Foundation/WeakDelegate.h"
#include "ZKUI/ZRThemeButtonCell.h"

#include <QPointer>

// The buttons below a hot-spot picture while its correct areas are edited: one adds a hot spot,
// the other clears them all.
class ZRHotspotCorrectAnswerControlsViewController : public ViewController
{
    Q_OBJECT

public:
    explicit ZRHotspotCorrectAnswerControlsViewController(QWidget* parent = nullptr);

    ZRHotspotCorrectAnswerControlsDelegate* delegate() const { return m_delegate.get(); }
    template <class Delegate>
    void setDelegate(Delegate* delegate)
    {
        m_delegate.set(delegate);
    }
    ZRThemeButtonCell* addHotspotButton() const { return m_addHotspotButton; }
    ZRThemeButtonCell* clearButton() const { return m_clearButton; }

    void buttonClicked(QObject* sender);

protected:
    void viewDidLoad() override;

private:
    QPointer<ZRThemeButtonCell> m_addHotspotButton;
    QPointer<ZRThemeButtonCell> m_clearButton;
    WeakDelegate<ZRHotspotCorrectAnswerControlsDelegate> m_delegate;
};
