#include "AppleScript/ZRScriptRunner.h"

#include "ZKDataObjects/ZRLogger.h"
#include "ZKSettings/ZRSettingsController.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const QString kSource = QStringLiteral("ZRScriptRunner");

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
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Collects the runner's output until the runner has exited, not until the pipe ends: a process it
// left behind may hold the pipe open. Gives the exit code, or none when the deadline came first.
std::optional<int> readUntilExit(pid_t pid, int output, std::chrono::steady_clock::time_point deadline,
                                 QByteArray& text)
{
    constexpr std::chrono::microseconds kLongestPoll{50000};
    std::chrono::microseconds pollTime{50};
    bool pipeOpen = true;
    for (;;) {
        if (pipeOpen)
            pipeOpen = readAvailable(output, text);
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            // Whatever it wrote before it exited is in the pipe already.
            if (pipeOpen)
                readAvailable(output, text);
            return exitCode(status);
        }
        if (ended < 0 && errno != EINTR)
            return -1;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return std::nullopt;
        // Woken by output at once; the exit is looked for soon after the output ends, and at
        // least every kLongestPoll.
        pollfd ready{output, POLLIN, 0};
        const auto wait = std::min(pollTime, std::chrono::ceil<std::chrono::microseconds>(deadline - now));
        const timespec waitTime{static_cast<time_t>(wait.count() / 1000000),
                                static_cast<long>(wait.count() % 1000000) * 1000};
        ::ppoll(pipeOpen ? &ready : nullptr, pipeOpen ? 1 : 0, &waitTime, nullptr);
        pollTime = std::min(pollTime * 2, kLongestPoll);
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
    posix_spawn_file_actions_adddup2(actions.get(), pipeEnds[1], STDOUT_FILENO);
    // A process group of its own, so that a time-out ends whatever the runner started too.
    SpawnAttributes attributes;
    posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(attributes.get(), 0);

    const auto timeout = m_settings.scriptRunnerTimeout();
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, programPath.constData(), actions.get(), attributes.get(), arguments, environ);
    ::close(pipeEnds[1]);
    if (error != 0) {
        ::close(pipeEnds[0]);
        m_logger.log(QStringLiteral("Unable to start the script runner ") + program + QStringLiteral(": ")
                         + QString::fromLocal8Bit(std::strerror(error)),
                     kSource, ZRLogLevel::error);
        return {};
    }

    ZRScriptRunResult result;
    result.launched = true;
    ::fcntl(pipeEnds[0], F_SETFL, ::fcntl(pipeEnds[0], F_GETFL) | O_NONBLOCK);
    const std::optional<int> exitStatus = readUntilExit(pid, pipeEnds[0], deadline, result.standardOutput);
    ::close(pipeEnds[0]);
    if (exitStatus) {
        result.exitStatus = *exitStatus;
        return result;
    }
    ::kill(-pid, SIGKILL);
    waitForExit(pid);
    m_logger.log(QStringLiteral("The script runner did not finish within %1 seconds and was ended")
                     .arg(timeout.count() / 1000.0),
                 kSource, ZRLogLevel::error);
    return result;
}
