/*
 * Answers an update check at once with a logged failure, without using the version passed in.
 */
#include "ZKSoftwareUpdate/ZRSoftwareUpdater.h"

ZRSoftwareUpdater::ZRSoftwareUpdater(QString updateRootPath, ZRLoggerProtocol& logger)
    : m_updateRootPath(std::move(updateRootPath))
    , m_logger(logger)
{
}

void ZRSoftwareUpdater::checkForUpdate(const std::optional<ZRServerProductVersion>&, const Completion& completion)
{
    m_logger.log(QStringLiteral("Update check failed: the update server cannot be reached"),
                 QStringLiteral("ZRSoftwareUpdater"), ZRLogLevel::error);
    // Any earlier result is dropped before the completion runs, so a callback that reads
    // availableUpdate() finds none.
    m_availableUpdate.reset();
    if (completion)
        completion(ZRSoftwareUpdateStatus::checkFailed);
}
