/*
 * Writes log lines through spdlog, first to standard error and, once setup has succeeded, to a
 * file. m_logger is replaced as a whole, and m_mutex guards it together with m_currentLogPath.
 * setup renames an existing current log before it makes a new one; if it fails, it returns false
 * and the logger in use stays.
 */
#include "ZKDataObjects/ZRLogger.h"

#include "Foundation/PrivateDirectory.h"

#include <QDir>
#include <QFile>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace {

spdlog::level::level_enum spdlogLevel(ZRLogLevel level)
{
    switch (level) {
    case ZRLogLevel::progress:
        return spdlog::level::info;
    case ZRLogLevel::notice:
        return spdlog::level::warn;
    case ZRLogLevel::error:
        return spdlog::level::err;
    }
    return spdlog::level::critical; // a value outside the enumeration
}

std::shared_ptr<spdlog::logger> makeLogger(spdlog::sink_ptr sink)
{
    auto logger = std::make_shared<spdlog::logger>("ZRLogger", std::move(sink));
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    logger->set_level(spdlog::level::trace);
    // Flushing after each line keeps the last lines before a crash from being lost in the
    // process's own buffer.
    logger->flush_on(spdlog::level::trace);
    return logger;
}

} // namespace

ZRLogger::ZRLogger()
    : m_logger(makeLogger(std::make_shared<spdlog::sinks::stderr_sink_mt>()))
{
}

ZRLogger::~ZRLogger() = default;

ZRLogger& ZRLogger::sharedLogger()
{
    // Built on first use; C++ runs this initialisation once even when several threads arrive
    // together.
    static ZRLogger logger;
    return logger;
}

bool ZRLogger::setup(const QString& folder, const QString& currentLogName, const QString& previousLogName)
{
    const QString currentPath = QDir(folder).filePath(currentLogName);
    const QString previousPath = QDir(folder).filePath(previousLogName);
    std::lock_guard lock(m_mutex);
    if (!makePrivateDirectories(folder))
        return false;
    if (QFile::exists(currentPath)) {
        // QFile::rename does not overwrite an existing file, so the older log has to go first.
        QFile::remove(previousPath);
        QFile::rename(currentPath, previousPath);
    }
    // Made owner-only before the sink opens it, so no line is ever readable by others.
    if (QFile file(currentPath); !file.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        m_logger->error("ZRLogger: cannot create {}: {}", currentPath.toStdString(), file.errorString().toStdString());
        return false;
    }
    try {
        // The sink throws when it cannot open the file. Truncating keeps the file just created,
        // and with it the owner-only permissions.
        m_logger = makeLogger(std::make_shared<spdlog::sinks::basic_file_sink_mt>(currentPath.toStdString(), true));
    } catch (const std::exception& error) {
        m_logger->error("ZRLogger: cannot open {}: {}", currentPath.toStdString(), error.what());
        return false;
    }
    m_currentLogPath = currentPath;
    return true;
}

void ZRLogger::log(const QString& message, const QString& source, ZRLogLevel level)
{
    std::shared_ptr<spdlog::logger> logger;
    {
        std::lock_guard lock(m_mutex);
        // The copied shared_ptr keeps this logger alive if setup swaps m_logger meanwhile, and the
        // write below happens without holding the lock.
        logger = m_logger;
    }
    try {
        // The message is an argument, not the format string, so braces in it are printed as they
        // are.
        logger->log(spdlogLevel(level), "{}: {}", source.toStdString(), message.toStdString());
    } catch (...) {
        // A log line is never worth a crash.
    }
}

QString ZRLogger::currentLogPath() const
{
    std::lock_guard lock(m_mutex);
    return m_currentLogPath;
}
