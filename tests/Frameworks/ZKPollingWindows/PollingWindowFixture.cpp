#include "PollingWindowFixture.h"

#include "QRCodeReader.h"
#include "WindowScreenshot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QTest>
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
    return true;
}

std::optional<QString> PollingWindowFixture::qrCodeShownBy(QWidget& widget)
{
    return readQRCode(widget.grab().toImage());
}

void PollingWindowFixture::checkShownWindow(QWidget& window, const QString& name)
{
    ASSERT_TRUE(window.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Layouts that a change of text asked for run before a person sees the window.
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.screen());
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty())
            continue;
        SCOPED_TRACE(label->objectName().toStdString() + " \"" + label->text().toStdString() + '"');
        if (label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        } else {
            EXPECT_GE(label->width(), label->sizeHint().width());
            EXPECT_GE(label->height(), label->sizeHint().height());
        }
    }
    EXPECT_TRUE(saveWindowScreenshot(window, name));
}
