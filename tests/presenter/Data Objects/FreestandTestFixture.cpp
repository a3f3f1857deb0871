/*
 * Builds a Freestand session around a simulated poll and a temporary folder, and turns its
 * asynchronous opening and closing into calls that wait. Analytics must be started before the
 * session is created, so "start" is the first usage report a test sees.
 */
#include "FreestandTestFixture.h"

#include "ZKPolling/ZKPollingNotifications.h"

#include <QFile>
#include <QTest>

#include <atomic>

FreestandTestFixture::FreestandTestFixture()
{
    settings.setSettingsFilePath(folder.filePath(QStringLiteral("config/Corvina.json")));
    analytics.setStorageDirectory(folder.filePath(QStringLiteral("Analytics")));
    analytics.start();
    session = std::make_unique<ZRFreestandPollingSession>(center, simulated, clock, logger, settings, analytics);
    ZRFreestandPollingSession::setSharedSession(session.get());
}

FreestandTestFixture::~FreestandTestFixture()
{
    // The simulation is stopped while the session still exists, before the session is destroyed.
    simulated.stop();
    session.reset();
}

QStringList FreestandTestFixture::analyticsLines() const
{
    QFile file(analytics.reportFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    // Drops what precedes the first tab of a line, so "x\tpollingClosed\tfalse\t0" becomes
    // "pollingClosed\tfalse\t0".
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        lines << line.section(u'\t', 1);
    return lines;
}

bool FreestandTestFixture::addAndOpen(const std::shared_ptr<ZRQuestion>& question)
{
    session->addQuestion(question);
    // Shared with the completion, which may still run after the wait has timed out and this
    // function has returned. 0 means pending, 1 success and 2 failure, so a timeout also returns
    // false.
    auto done = std::make_shared<std::atomic_int>(0);
    session->openPolling(question->guid(),
                         [done](bool success, const std::optional<ZRServiceError>&) { *done = success ? 1 : 2; });
    EXPECT_TRUE(waitFor([&] { return done->load() != 0; }));
    return done->load() == 1;
}

void FreestandTestFixture::closeAndWait()
{
    std::atomic_bool closed = false;
    // Observing starts before the close, otherwise a quick notification could be missed.
    ObserverToken token = center.addObserver(kNotificationPollingClosed, [&](const Notification&) { closed = true; });
    session->closePolling();
    EXPECT_TRUE(waitFor([&] { return closed.load(); }));
}

bool FreestandTestFixture::waitFor(const std::function<bool()>& condition, int milliseconds)
{
    return QTest::qWaitFor(condition, milliseconds);
}
