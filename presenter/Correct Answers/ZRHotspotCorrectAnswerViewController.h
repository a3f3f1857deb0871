#pragma once

#include "AppKit/ViewController.h"
#include "Correct Answers/ZRHotSpotRectangleViewDelegate.h"
#include "Correct Answers/ZRHotspotCorrectAnswerViewControllerDelegate.h"
#include "Foundation/WeakDelegate.h"
#include "ZKDataObjects/ZRHotSpotGroup.h"

#include <QList>
#include <QPointer>
#include <QSizeF>

#include <memory>

class ZRHotSpotQuestion;
class ZRHotSpotRectangleView;

// The layer over a displayed hot-spot picture that holds the correct areas as editable
// rectangles. Its view has the displayed picture's size (imageSize); the chart view sets the
// size and the question and reloads the rectangles after every picture it shows.
class ZRHotspotCorrectAnswerViewController : public ViewController, public ZRHotSpotRectangleViewDelegate
{
    Q_OBJECT

public:
    explicit ZRHotspotCorrectAnswerViewController(QWidget* parent = nullptr);

    ZRHotspotCorrectAnswerViewControllerDelegate* delegate() const { return m_delegate.get(); }
    template <class Delegate>
    void setDelegate(Delegate* delegate)
    {
        m_delegate.set(delegate);
    }
    QSizeF imageSize() const { return m_imageSize; }
    void setImageSize(const QSizeF& size) { m_imageSize = size; }
    const std::shared_ptr<ZRHotSpotQuestion>& question() const { return m_question; }
    void setQuestion(std::shared_ptr<ZRHotSpotQuestion> question) { m_question = std::move(question); }
    QList<ZRHotSpotRectangleView*> hotspotRectangles() const;

    // Rebuilds the rectangles from the question's correct areas, none selected.
    void loadRectangles();
    // The rectangles as correct areas: one group of one rectangle each, in the coordinates of
    // imageSize; a rectangle without area is left out.
    QList<ZRHotSpotGroup> hotSpotGroups() const;
    // Adds a rectangle given in picture coordinates; reports no change.
    void addRectangle(const QRectF& rect, bool select);
    void clearRectangles(bool notify);

    void removeRectangle(ZRHotSpotRectangleView* rectangle) override;
    void rectangleDidChange(ZRHotSpotRectangleView* rectangle) override;

private:
    ZRHotSpotRectangleView* makeRectangle(const QRectF& rect);
    void reportChange();

    WeakDelegate<ZRHotspotCorrectAnswerViewControllerDelegate> m_delegate;
    QSizeF m_imageSize;
    std::shared_ptr<ZRHotSpotQuestion> m_question;
    QList<QPointer<ZRHotSpotRectangleView>> m_hotspotRectangles;
};
