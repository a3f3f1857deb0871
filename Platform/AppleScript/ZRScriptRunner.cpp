/*
 * Runs a script through an external program and captures its standard output, blocking the caller
 * until exit or time-out. The program is spawned in its own process group with a pipe as standard
 * output; a process descriptor and the pipe are then polled together against one deadline. At the
 * deadline the whole group is killed and the runner collected. Failures before the launch give a
 * default result, later ones keep launched true with exit status -1.
 */
#include "AppleScript/ZRScriptRunner.h"

#include "ZKDataObjects/ZRLogger.h"
#include "ZKSettings/ZRSettingsController.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; through it the runner inherits this process's
// environment.
extern char** environ;

namespace {

const QString kSource = QStringLiteral("ZRScriptRunner");

// Pairs init with destroy on every return path of runScript(); a copy would destroy the same
// attributes twice.
class SpawnAttributes
{
public:
    SpawnAttributes() { posix_spawnattr_init(&m_attributes); }
    ~SpawnAttributes() { posix_spawnattr_destroy(&m_attributes); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    posix_spawnattr_t* get() { return &m_attributes; }

private:
    posix_spawnattr_t m_attributes;
};

class SpawnFileActions
{
public:
    SpawnFileActions() { posix_spawn_file_actions_init(&m_actions); }
    ~SpawnFileActions() { posix_spawn_file_actions_destroy(&m_actions); }
    SpawnFileActions(const SpawnFileActions&) = delete;
    SpawnFileActions& operator=(const SpawnFileActions&) = delete;

    posix_spawn_file_actions_t* get() { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
};

// Appends what the pipe holds now; false once it has reached its end or failed.
bool readAvailable(int fd, QByteArray& output)
{
    char chunk[4096];
    for (;;) {
        // The descriptor must be non-blocking: an empty pipe then gives EAGAIN, which returns true
        // for "still open", where a blocking read could outlast the deadline. A count of 0 is the
        // end of the pipe.
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count > 0)
            output.append(chunk, count);
        else if (count < 0 && errno == EINTR)
            continue;
        else
            return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

int exitCode(int status)
{
    // A runner that calls exit(3) gives 3; one killed by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Collects the runner's output until the runner has exited, not until the pipe ends: a process it
// left behind may hold the pipe open. Woken at once by output and by the exit, which the process
// descriptor reports. Gives the exit code, or none when the deadline came first.
std::optional<int> readUntilExit(pid_t pid, int processDescriptor, int output,
                                 std::chrono::steady_clock::time_point deadline, QByteArray& text)
{
    bool pipeOpen = true;
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return std::nullopt;
        // Worked out again on each turn, so interruptions and output do not extend the deadline.
        // With 2.5 s left, waitTime is 2 s and 500000000 ns.
        const auto wait = std::chrono::ceil<std::chrono::nanoseconds>(deadline - now);
        const timespec waitTime{static_cast<time_t>(wait.count() / 1000000000),
                                static_cast<long>(wait.count() % 1000000000)};
        pollfd ready[] = {{processDescriptor, POLLIN, 0}, {output, POLLIN, 0}};
        // The pipe comes second so that a count of 1 leaves it out; once at its end it would
        // report a hang-up each time and keep the loop spinning.
        if (::ppoll(ready, pipeOpen ? 2 : 1, &waitTime, nullptr) < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        // Tests for any event, not just POLLIN: a hang-up on an empty pipe arrives without it, and
        // the read is what then finds the end.
        if (pipeOpen && ready[1].revents != 0)
            pipeOpen = readAvailable(output, text);
        if (ready[0].revents == 0)
            continue;
        int status = 0;
        pid_t ended = 0;
        do
            ended = ::waitpid(pid, &status, WNOHANG);
        while (ended < 0 && errno == EINTR);
        // Without the child's status there is no exit code to give, so this counts as an abnormal
        // end.
        if (ended != pid)
            return -1;
        // Whatever it wrote before it exited is in the pipe already.
        if (pipeOpen)
            readAvailable(output, text);
        return exitCode(status);
    }
}

int waitForExit(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return exitCode(status);
}

} // namespace

ZRScriptRunner::ZRScriptRunner(ZRSystemSettings& settings, ZRLoggerProtocol& logger)
    : m_settings(settings)
    , m_logger(logger)
{
}

ZRScriptRunner& ZRScriptRunner::sharedRunner()
{
    static ZRScriptRunner runner(ZRSettingsController::sharedInstance().systemSettings(), ZRLogger::sharedLogger());
    return runner;
}

ZRScriptRunResult ZRScriptRunner::runScript(const QString& script)
{
    const QString program = m_settings.scriptRunnerPath();
    // These byte arrays must outlive the spawn, since arguments points into them. posix_spawn does
    // not search PATH, so a bare program name is looked for in the current directory.
    const QByteArray programPath = QFile::encodeName(program);
    QByteArray option("-e");
    QByteArray scriptText = script.toUtf8();
    char* arguments[] = {const_cast<char*>(programPath.constData()), option.data(), scriptText.data(), nullptr};

    // Close-on-exec keeps this pipe out of children that other threads start meanwhile.
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        m_logger.log(QStringLiteral("Unable to create a pipe for the script runner: ")
                         + QString::fromLocal8Bit(std::strerror(errno)),
                     kSource, ZRLogLevel::error);
        return {};
    }
    SpawnFileActions actions;
    // The duplicate does not inherit close-on-exec, so standard output stays open in the runner
    // while the original pipe ends close there.
    posix_spawn_file_actions_adddup2(actions.get(), pipeEnds[1], STDOUT_FILENO);
    // A process group of its own, so that a time-out ends whatever the runner started too.
    SpawnAttributes attributes;
    posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group whose id is the runner's own pid, which is why kill(-pid) reaches
    // it.
    posix_spawnattr_setpgroup(attributes.get(), 0);

    const auto timeout = m_settings.scriptRunnerTimeout();
    // Taken before the spawn, so the start itself counts towards the time-out.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, programPath.constData(), actions.get(), attributes.get(), arguments, environ);
    ::close(pipeEnds[1]);
    // posix_spawn returns its error number instead of setting errno. The write end is closed by
    // now in either case; held open here, it would keep the pipe from ever ending.
    if (error != 0) {
        ::close(pipeEnds[0]);
        m_logger.log(QStringLiteral("Unable to start the script runner ") + program + QStringLiteral(": ")
                         + QString::fromLocal8Bit(std::strerror(error)),
                     kSource, ZRLogLevel::error);
        return {};
    }

    ZRScriptRunResult result;
    result.launched = true;
    // The system call itself: the C library's wrapper is declared without C linkage.
    const int processDescriptor = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (processDescriptor < 0) {
        // Saved at once, because the calls that follow may change errno.
        const int watchError = errno;
        ::close(pipeEnds[0]);
        ::kill(-pid, SIGKILL);
        waitForExit(pid);
        m_logger.log(QStringLiteral("Unable to watch the script runner, which was ended: ")
                         + QString::fromLocal8Bit(std::strerror(watchError)),
                     kSource, ZRLogLevel::error);
        return result;
    }
    ::fcntl(pipeEnds[0], F_SETFL, ::fcntl(pipeEnds[0], F_GETFL) | O_NONBLOCK);
    const std::optional<int> exitStatus =
        readUntilExit(pid, processDescriptor, pipeEnds[0], deadline, result.standardOutput);
    ::close(processDescriptor);
    ::close(pipeEnds[0]);
    // No value means the deadline passed: the output read so far stays in the result, and
    // exitStatus keeps its -1.
    if (exitStatus) {
        result.exitStatus = *exitStatus;
        return result;
    }
    ::kill(-pid, SIGKILL);
    // Collects the killed runner, so that no zombie remains.
    waitForExit(pid);
    m_logger.log(QStringLiteral("The script runner did not finish within %1 seconds and was ended")
                     .arg(timeout.count() / 1000.0),
                 kSource, ZRLogLevel::error);
    return result;
}
