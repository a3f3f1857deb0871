/*
 * Starts a companion program as a child process and follows it until it exits. launch checks and
 * prepares, then hands runProcess to a private queue, where the blocking wait does not hold up the
 * main thread. Results return to the main queue through lifetime handles, which are checked there
 * before the launcher is used. A successful start hides this application and the child's exit
 * terminates it; a failed start undoes the preparation.
 */
#include "Launcher/QMXLauncher.h"

#include "Foundation/Dispatch.h"
#include "Foundation/DispatchQueue.h"
#include "Foundation/WorkerDispatchQueue.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKRemotePoll/ZRRemotePollController.h"

#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

const QString kSource = QStringLiteral("QMXLauncher");
// The child's exit is noticed up to about 50 ms late, and the wait loop takes about as long to see
// the stop flag.
constexpr std::chrono::milliseconds kExitPollInterval{50};

} // namespace

QMXLauncher::QMXLauncher(QString qmxLocation, Services services, QObject* parent)
    : QObject(parent)
    , m_qmxLocation(std::move(qmxLocation))
    , m_services(std::move(services))
    , m_processQueue(std::make_unique<WorkerDispatchQueue>(QStringLiteral("com.halcyra.corvina.qmx-process")))
{
}

QMXLauncher::~QMXLauncher()
{
    // The child is left running; only the wait for it ends.
    m_stopping = true;
    // The order matters: the stop flag is already set, so the wait loop can finish, and ending the
    // lifetime makes blocks still queued on the main queue do nothing. Only then is the queue
    // ended; without the flag, its running job would last until the child exits.
    m_lifetime.end();
    m_processQueue.reset();
}

QString QMXLauncher::executablePath() const
{
    // Without this test an empty location would produce a path directly under the file system
    // root.
    if (m_qmxLocation.isEmpty())
        return {};
    return m_qmxLocation + u'/' + kCompanionExecutableName;
}

void QMXLauncher::launch()
{
    // Set from launch until a block on the main queue clears it, so a second call in between only
    // logs.
    if (m_processActive) {
        m_services.logger->log(QStringLiteral("Corvina for PowerPoint already running"), kSource, ZRLogLevel::progress);
        return;
    }
    const QString executable = executablePath();
    if (executable.isEmpty() || !QFileInfo(executable).isFile()) {
        m_services.logger->log(QStringLiteral("Corvina for PowerPoint not found"), kSource, ZRLogLevel::progress);
        ZRAlertHandler::showAlert(kAppName.toString(),
                                  tr("Unable to launch %1 for PowerPoint", "alert message").arg(kAppName));
        return;
    }
    m_processActive = true;
    // Read before polling is stopped, because the earlier state decides whether a failed start
    // resumes it. States other than listening and polling count as not running.
    const ZRRemotePollState state = m_services.remotePollController->state();
    m_stoppedClickerPolling = state == ZRRemotePollState::listening || state == ZRRemotePollState::polling;
    m_services.remotePollController->stopRemotePolling();
    m_processQueue->async([this, executable] { runProcess(executable); });
}

void QMXLauncher::runProcess(const QString& executable)
{
    // Runs on the process queue, which the destructor ends before the launcher is gone.
    const QByteArray path = QFileInfo(executable).absoluteFilePath().toLocal8Bit();
    // The list must end with a null pointer, and its first entry is by convention the program's
    // own path. The cast only satisfies the parameter type; path must stay alive until the spawn
    // call returns.
    char* arguments[] = {const_cast<char*>(path.constData()), nullptr};
    pid_t child = 0;
    // posix_spawn returns the error number itself instead of setting errno. The child inherits
    // this process's environment.
    const int error = posix_spawn(&child, path.constData(), nullptr, nullptr, arguments, environ);
    const auto launcher = m_lifetime.handle(this);
    if (error != 0) {
        Dispatch::main().async([launcher, error] {
            if (QMXLauncher* alive = launcher.alive())
                alive->processStartFailed(error);
        });
        return;
    }
    Dispatch::main().async([launcher, hide = m_services.hideApplication] {
        if (!launcher.expired() && hide)
            hide();
    });
    // With WNOHANG, waitpid returns 0 while the child runs, its process id once it has exited and
    // -1 on error. An interrupted call is retried; another error, such as no such child, ends the
    // wait and is handled like an exit. The status is not examined, so a crash and a normal exit
    // have the same effect.
    int status = 0;
    while (!m_stopping) {
        const pid_t waited = waitpid(child, &status, WNOHANG);
        if (waited == child || (waited < 0 && errno != EINTR))
            break;
        std::this_thread::sleep_for(kExitPollInterval);
    }
    // When the launcher is being destroyed the child may still be running, so its exit is neither
    // logged nor acted on.
    if (m_stopping)
        return;
    processTerminated();
    Dispatch::main().async([launcher] {
        if (QMXLauncher* alive = launcher.alive())
            alive->m_processActive = false;
    });
}

// Runs on the main queue with the number posix_spawn returned; ENOENT, for example, is logged as
// "No such file or directory". Polling resumes only if launch found it listening or polling, and
// the flag is then cleared so it cannot affect a later attempt.
void QMXLauncher::processStartFailed(int error)
{
    m_processActive = false;
    m_services.logger->log(QStringLiteral("Unable to start Corvina for PowerPoint: ")
                               + QString::fromLocal8Bit(std::strerror(error)),
                           kSource, ZRLogLevel::error);
    ZRAlertHandler::showAlert(kAppName.toString(),
                              tr("Unable to launch %1 for PowerPoint", "alert message").arg(kAppName));
    if (m_stoppedClickerPolling)
        m_services.remotePollController->startRemotePolling();
    m_stoppedClickerPolling = false;
}

// Called on the process queue, so the log entry is written from there while termination is passed
// to the main queue. The function is copied into the block, which needs the launcher only for the
// lifetime check.
void QMXLauncher::processTerminated()
{
    m_services.logger->log(QStringLiteral("Corvina for PowerPoint exited"), kSource, ZRLogLevel::progress);
    const auto launcher = m_lifetime.handle(this);
    Dispatch::main().async([launcher, terminate = m_services.terminateApplication] {
        if (!launcher.expired() && terminate)
            terminate();
    });
}
