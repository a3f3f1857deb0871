#pragma once

#include "ZKDataObjects/ZRLogger.h"

#include <QString>

#include <optional>

// The account service that signs instructor-server addresses for the signed-in presenter
// (stand-in). There is no service to reach: nothing is signed, and each request is logged at
// level 3. Callable from any thread.
class ZRAccountServerWebService
{
public:
    explicit ZRAccountServerWebService(ZRLoggerProtocol& logger = ZRLogger::sharedLogger());
    ZRAccountServerWebService(const ZRAccountServerWebService&) = delete;
    ZRAccountServerWebService& operator=(const ZRAccountServerWebService&) = delete;

    static ZRAccountServerWebService& sharedInstance();

    // The address signed for the account; none when it could not be signed.
    std::optional<QString> signedURL(const QString& address) const;

private:
    ZRLoggerProtocol& m_logger;
};
