#pragma once

#include "AppKit/ViewController.h"
#include "ZKPollingWindows/ZRJoinSessionDisplay.h"
#include "ZKSettings/ZRSettingsController.h"

#include <QString>

#include <memory>

class QFrame;
class QLabel;
class ZRQRCodeImageView;
class ZRVelaPollingSession;

// A small window that tells the audience how to join: the join web address, the session's join
// code and a QR code of the join address. It saves its window's content size when it is closed
// or hidden, as a size text (SizeText) under userDefaultsKey; whoever opens it again restores
// that size as the content size.
class JoinCodePopupViewController : public ViewController
{
    Q_OBJECT

public:
    static inline const QString userDefaultsKey = QStringLiteral("JoinCodePopupViewControllerWindowSize");

    explicit JoinCodePopupViewController(ZRSettingsController& settings = ZRSettingsController::sharedInstance(),
                                         QWidget* parent = nullptr);

    // The join code line: "Enter code " and the code, or "Unknown" for an empty code or one that
    // says it is unknown.
    static QString joinCodeText(const QString& code);

    std::shared_ptr<ZRVelaPollingSession> pollingSession() const { return m_joinSession.session(); }
    // From any thread; the pop-up shows the session's join information on the main queue.
    void setPollingSession(std::shared_ptr<ZRVelaPollingSession> session)
    {
        m_joinSession.setSession(std::move(session));
    }

protected:
    void viewDidLoad() override;
    void viewDidDisappear() override;

private:
    void setUpAppearance();
    void updateJoinCode(const QString& code);
    void saveWindowSize();

    QLabel* m_labelLinkForGoTo;
    QLabel* m_labelJoinCode;
    QFrame* m_viewContainer;
    ZRQRCodeImageView* m_imageQRCode;
    ZRSettingsController& m_settings;
    ZRJoinSessionDisplay m_joinSession;
};
