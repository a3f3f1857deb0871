/*
 * Launches the application delegate inside the test process and checks the order of start-up: the
 * toolbar window is painted, then the first script runs, then the known sequence of scripts and
 * macros follows. An event filter notes the first paint, and a runner wrapped round the real one
 * stores that flag just before it passes each script on. The fake PowerPoint records the calls
 * themselves, which gives the order to compare.
 */
#include "AppDelegate.h"
#include "AppKit/ZRMainWindowController.h"
#include "AppleScript/ZRScriptRunner.h"
#include "CompanionServices.h"
#include "Toolbar/ZRToolbarViewController.h"
#include "support/CompanionTestPlatform.h"
#include "support/FakePowerPoint.h"

#include <QApplication>
#include <QEvent>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace {

// Notes, from the application's events, when the toolbar window is first painted.
class ToolbarPaintSpy final : public QObject
{
public:
    // A filter on the application object sees events before their receivers do, so the window need
    // not exist yet when the spy is made. The QApplication must.
    ToolbarPaintSpy() { qApp->installEventFilter(this); }
    ~ToolbarPaintSpy() override { qApp->removeEventFilter(this); }

    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only widgets' events: the main queue's wake-ups are made on the posting thread, and
        // ThreadSanitizer cannot follow them through Qt's own queue.
        if (!watched->isWidgetType())
            return false;
        // A paint event may go to any child widget, so the question is asked of its window: it is
        // either the toolbar controller itself or holds one. After the first hit the search is
        // skipped.
        if (event->type() == QEvent::Paint && !m_painted) {
            auto* widget = static_cast<QWidget*>(watched);
            QWidget* window = widget ? widget->window() : nullptr;
            if (window
                && (qobject_cast<ZRToolbarViewController*>(window) || window->findChild<ZRToolbarViewController*>()))
                m_painted = true;
        }
        // False lets the event go on to its receiver; the spy only watches.
        return false;
    }

private:
    // Atomic because the filter sets it on the GUI thread while a script may read it from another.
    std::atomic<bool> m_painted = false;
};

// The fake PowerPoint's runner, noting for each script whether the toolbar had been painted.
class PaintNotingRunner final : public ZRScriptRunnerProtocol
{
public:
    PaintNotingRunner(ZRScriptRunnerProtocol& runner, const ToolbarPaintSpy& paint)
        : m_runner(runner)
        , m_paint(paint)
    {
    }

    ZRScriptRunResult runScript(const QString& script) override
    {
        {
            // The flag is noted before the script runs, and the lock is given up before the call,
            // so a slow script does not block paintedBeforeScript().
            const std::lock_guard lock(m_mutex);
            m_paintedBeforeScript << m_paint.painted();
        }
        return m_runner.runScript(script);
    }

    // Returns a copy made under the lock, so the caller can read it while further scripts are
    // added.
    QList<bool> paintedBeforeScript() const
    {
        const std::lock_guard lock(m_mutex);
        return m_paintedBeforeScript;
    }

private:
    // Neither the runner nor the spy is owned; both have to outlive this object.
    ZRScriptRunnerProtocol& m_runner;
    const ToolbarPaintSpy& m_paint;
    mutable std::mutex m_mutex;
    QList<bool> m_paintedBeforeScript;
};

TEST(CompanionStartUpTests, TheToolbarIsPaintedBeforeTheFirstScriptAndTheLaunchKeepsItsOrder)
{
    CompanionTestPlatform platform;
    FakePowerPoint powerPoint(platform.settings);
    ASSERT_TRUE(powerPoint.isValid());
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    // Read before close(), as a closed server reports port 0.
    platform.settings.systemSettings().setPowerPointSocketPort(probe.serverPort());
    probe.close();
    platform.settings.saveSettings();
    ZRScriptRunner fakeRunner(platform.settings.systemSettings(), platform.logger);
    ToolbarPaintSpy paint;
    PaintNotingRunner runner(fakeRunner, paint);
    // Made last among the objects it uses, so it is destroyed before the runners, the spy and the
    // platform.
    CompanionServices root(platform.platform(&runner));
    QSignalSpy finished(&root.appDelegate(), &AppDelegate::startUpFinished);

    root.appDelegate().applicationDidFinishLaunching();

    // wait() counts only signals that arrive while it runs, so the launch has to finish later from
    // the event loop and not within the call above.
    ASSERT_TRUE(finished.wait(20000));
    // Scripts and macros go into one list in the order recorded, so their order relative to each
    // other is checked too. Calls of other kinds are left out.
    QStringList calls;
    for (const QJsonObject& call : powerPoint.calls()) {
        const QString kind = call.value(QStringLiteral("kind")).toString();
        if (kind == QStringLiteral("script"))
            calls << call.value(QStringLiteral("script")).toString();
        else if (kind == QStringLiteral("macro"))
            calls << call.value(QStringLiteral("name")).toString();
    }
    EXPECT_EQ(calls.mid(0, 7),
              (QStringList{QStringLiteral("register"), QStringLiteral("SetUseSocket"), QStringLiteral("SetPaths"),
                           QStringLiteral("SetShapeDescriptionText"), QStringLiteral("SetPresentationInfo"),
                           QStringLiteral("SendThemeColors"), QStringLiteral("windowBounds")}));
    const QList<bool> painted = runner.paintedBeforeScript();
    // An empty list contains no false either, and would pass the next check without proving
    // anything.
    ASSERT_FALSE(painted.isEmpty());
    EXPECT_FALSE(painted.contains(false)) << "a script ran before the toolbar window was painted";
    root.stop();
}

} // namespace
