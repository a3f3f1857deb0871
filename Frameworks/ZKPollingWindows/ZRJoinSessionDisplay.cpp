/*
 * Setting a session stores it behind its guard and queues show() on the main queue. show() reads
 * the stored session again instead of capturing it, so after two quick calls both runs draw the
 * latest one. The join code goes out first through the callback, then the join address is built,
 * encoded and handed to the image view.
 */
#include "ZKPollingWindows/ZRJoinSessionDisplay.h"

#include "Foundation/Dispatch.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKPollingWindows/QRGenerator.h"
#include "ZKPollingWindows/ZRJoinAddress.h"
#include "ZKPollingWindows/ZRQRCodeImageView.h"
#include "ZKSettings/ZRSettingsController.h"

ZRJoinSessionDisplay::ZRJoinSessionDisplay(ZRQRCodeImageView& qrCode, ZRSettingsController& settings,
                                           std::function<void(const QString& joinCode)> showJoinCode)
    : m_qrCode(qrCode)
    , m_settings(settings)
    , m_showJoinCode(std::move(showJoinCode))
{
}

ZRJoinSessionDisplay::~ZRJoinSessionDisplay()
{
    // Ends the handles held by blocks still queued, so their alive() check fails and show() is not
    // called on a destroyed display.
    m_lifetime.end();
}

void ZRJoinSessionDisplay::setSession(std::shared_ptr<ZRVelaPollingSession> session)
{
    m_session.set(std::move(session));
    Dispatch::main().async([display = m_lifetime.handle(this)] {
        if (ZRJoinSessionDisplay* alive = display.alive())
            alive->show();
    });
}

void ZRJoinSessionDisplay::show()
{
    const std::shared_ptr<ZRVelaPollingSession> session = m_session.get();
    if (!session)
        return;
    const ZRJoinInformation joinInformation = session->getJoinInformation();
    m_showJoinCode(joinInformation.joinCode);
    const QString text =
        ZRJoinAddress::qrCodeText(joinInformation, session->allowSimulated(), m_settings.systemSettings());
    const std::optional<QImage> image =
        QRGenerator::create(text, {Qt::black, std::nullopt, Qt::white, std::nullopt}, 400, QRCode::Quality::medium);
    // Without an image the view keeps the picture it had.
    if (image)
        m_qrCode.setImage(*image);
}
