#pragma once

#include "ZKDataObjects/ZRLogger.h"

#include <QString>

#include <optional>

// The account service that signs instructor-server addresses for the signed-in presenter
// (stand-in). Only https pages of the current region's instructor server are signed; signed
// addresses are never logged. There is no service to reach: nothing is signed, and each request
// is logged at level 3. Callable from any thread.
class ZRAccountServerWebService
{
public:
    explicit ZRAccountServerWebService(ZRLoggerProtocol& logger = ZRLogger::sharedLogger());
    virtual ~ZRAccountServerWebService() = default;
    ZRAccountServerWebService(const ZRAccountServerWebService&) = delete;
    ZRAccountServerWebService& operator=(const ZRAccountServerWebService&) = delete;

    static ZRAccountServerWebService& sharedInstance();

    // The address signed for the account; none when it could not be signed.
    virtual std::optional<QString> signedURL(const QString& address) const;
    // An https page of the current region's instructor server.
    static bool isInstructorPage(const QString& address);

private:
    ZRLoggerProtocol& m_logger;
};
