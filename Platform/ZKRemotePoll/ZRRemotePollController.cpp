#include "ZRRemotePollController.h"

#include "ZRRemotePollControllerDelegate.h"

#include <QCoreApplication>

ZRRemotePollController::ZRRemotePollController(ZRLoggerProtocol& logger)
    : m_logger(logger)
{
}

ZRRemotePollController& ZRRemotePollController::sharedController()
{
    static ZRRemotePollController controller;
    return controller;
}

void ZRRemotePollController::startRemotePolling()
{
    m_logger.log(QStringLiteral("Clicker support not started: no clicker receiver was found"),
                 QStringLiteral("ZRRemotePollController"), ZRLogLevel::error);
    if (ZRRemotePollControllerDelegate* delegate = m_delegate.load())
        delegate->displayError(QCoreApplication::translate("ZRRemotePollController", "No clicker receiver was found.",
                                                           "no receiver message"));
}

bool ZRRemotePollController::reconnect()
{
    m_logger.log(QStringLiteral("Clicker reconnect failed: no clicker receiver was found"),
                 QStringLiteral("ZRRemotePollController"), ZRLogLevel::error);
    return false;
}
