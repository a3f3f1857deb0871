#pragma once

#include "ZKDataObjects/ZRLogger.h"
#include "ZKSoftwareUpdate/ZRServerProduct.h"
#include "ZKSoftwareUpdate/ZRServerProductVersion.h"

#include <QString>

#include <functional>
#include <optional>

enum class ZRSoftwareUpdateStatus {
    noUpdate = 0,
    checkFailed = 1,
    updateAvailable = 2,
};

// Checks the update server for a newer product. No update server can be reached from here:
// every check is logged and completes with checkFailed, and no update is ever found.
class ZRSoftwareUpdater
{
public:
    using Completion = std::function<void(ZRSoftwareUpdateStatus status)>;

    explicit ZRSoftwareUpdater(QString updateRootPath, ZRLoggerProtocol& logger = ZRLogger::sharedLogger());

    const QString& updateRootPath() const { return m_updateRootPath; }
    // Compares against version, or the running product when none; completion runs before
    // this returns.
    void checkForUpdate(const std::optional<ZRServerProductVersion>& version, const Completion& completion);
    const std::optional<ZRServerProduct>& availableUpdate() const { return m_availableUpdate; }

private:
    QString m_updateRootPath;
    ZRLoggerProtocol& m_logger;
    std::optional<ZRServerProduct> m_availableUpdate;
};
