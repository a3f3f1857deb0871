/*
 * Builds a simulated polling session whose settings live in a temporary folder, ends it after each
 * test, and gives tests a bounded wait on the event loop and a QR reading of a grabbed widget.
 */
#include "PollingWindowFixture.h"

#include "support/QRCodeReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

PollingWindowFixture::PollingWindowFixture()
{
    settings.setSettingsFilePath(folder.filePath(QStringLiteral("settings.json")));
    session = std::make_shared<ZRVelaPollingSession>(center, simulated, clock, logger);
    simulated.start();
    session->setAllowSimulated(true);
}

PollingWindowFixture::~PollingWindowFixture()
{
    // The session was built on simulated, so it shuts down before simulated stops.
    session->shutdown();
    simulated.stop();
}

bool PollingWindowFixture::waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QCoreApplication::processEvents();
    return true;
}

std::optional<QString> PollingWindowFixture::qrCodeShownBy(QWidget& widget)
{
    return readQRCode(widget.grab().toImage());
}
