#include "ZRScriptRunner.h"

#include "ZRLogger.h"
#include "ZRSettingsController.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const QString kSource = QStringLiteral("ZRScriptRunner");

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

QByteArray readToEnd(int fd)
{
    QByteArray output;
    char chunk[4096];
    for (;;) {
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count > 0)
            output.append(chunk, count);
        else if (count == 0 || errno != EINTR)
            break;
    }
    return output;
}

int waitForExit(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
        m_logger.log(QStringLiteral("Unable to create a pipe for the script runner: ") + QString::fromLocal8Bit(std::strerror(errno)), kSource, ZRLogLevel::error);
        return {};
    }
    SpawnFileActions actions;
    posix_spawn_file_actions_adddup2(actions.get(), pipeEnds[1], STDOUT_FILENO);

    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, programPath.constData(), actions.get(), nullptr, arguments, environ);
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
    result.standardOutput = readToEnd(pipeEnds[0]);
    ::close(pipeEnds[0]);
    result.exitStatus = waitForExit(pid);
    return result;
}
