#pragma once

#include "ZKUI/ZRModalWindowController.h"
#include "ZKUI/ZRThemeButtonCell.h"

class QLabel;
class QProgressBar;

class ZRRemotePollAlertWindowDelegate;

// The window that offers to reconnect the clicker receiver. Its Close button and its title
// bar always close it; Retry is disabled, with the indicator spinning, while a reconnect runs.
class ZRRemotePollAlertWindowController : public ZRModalWindowController
{
    Q_OBJECT

public:
    explicit ZRRemotePollAlertWindowController(QObject* parent = nullptr);

    ZRRemotePollAlertWindowDelegate* delegate() const { return m_delegate; }
    void setDelegate(ZRRemotePollAlertWindowDelegate* delegate) { m_delegate = delegate; }

    QLabel* label() const { return m_label; }
    ZRThemeButtonCell* closeButton() const { return m_closeButton; }
    ZRThemeButtonCell* retryButton() const { return m_retryButton; }
    QProgressBar* progressIndicator() const { return m_progressIndicator; }
    bool isProgressAnimating() const;

    void closeWindow();
    void showReconnectFailed();
    void buttonClicked(QObject* sender);
    void updateUI(bool enabled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_label;
    ZRThemeButtonCell* m_closeButton;
    ZRThemeButtonCell* m_retryButton;
    QProgressBar* m_progressIndicator;
    ZRRemotePollAlertWindowDelegate* m_delegate = nullptr;
};
