#include "ZKWebService/ZRAccountServerWebService.h"

ZRAccountServerWebService::ZRAccountServerWebService(ZRLoggerProtocol& logger)
    : m_logger(logger)
{
}

ZRAccountServerWebService& ZRAccountServerWebService::sharedInstance()
{
    static ZRAccountServerWebService service;
    return service;
}

std::optional<QString> ZRAccountServerWebService::signedURL(const QString&) const
{
    m_logger.log(QStringLiteral("Unable to open the page: the account service is not reachable to sign its address"),
                 QStringLiteral("ZRAccountServerWebService"), ZRLogLevel::error);
    return std::nullopt;
}
