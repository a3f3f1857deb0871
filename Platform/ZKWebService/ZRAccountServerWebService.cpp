/*
 * Decides whether an address belongs to the current region's instructor server, and answers
 * signing requests. signedURL runs that test first, which only selects the message that is logged:
 * both outcomes return no address.
 */
#include "ZKWebService/ZRAccountServerWebService.h"

#include "ZKWebService/ZRServerURLs.h"

#include <QUrl>

namespace {

const QString kSource = QStringLiteral("ZRAccountServerWebService");

} // namespace

ZRAccountServerWebService::ZRAccountServerWebService(ZRLoggerProtocol& logger)
    : m_logger(logger)
{
}

ZRAccountServerWebService& ZRAccountServerWebService::sharedInstance()
{
    static ZRAccountServerWebService service;
    return service;
}

bool ZRAccountServerWebService::isInstructorPage(const QString& address)
{
    const QUrl page(address);
    const QUrl instructor(ZRServerURLs::instructorServerURL());
    // The host must match as a whole, ignoring case, so a subdomain does not pass. Ports are
    // compared as written: a missing port reads as -1, so an address spelling out :443 does not
    // match a server address without a port.
    return page.isValid() && page.scheme() == QLatin1String("https") && !page.host().isEmpty()
        && page.host().compare(instructor.host(), Qt::CaseInsensitive) == 0 && page.port() == instructor.port();
}

std::optional<QString> ZRAccountServerWebService::signedURL(const QString& address) const
{
    // A signed address lets its holder in as the presenter: only the region's own pages get one.
    if (!isInstructorPage(address)) {
        // The message leaves the address out, which keeps it from reaching the log.
        m_logger.log(QStringLiteral("Refused to sign a page outside the instructor server"), kSource,
                     ZRLogLevel::error);
        return std::nullopt;
    }
    m_logger.log(QStringLiteral("Unable to open the page: the account service is not reachable to sign its address"),
                 kSource, ZRLogLevel::error);
    return std::nullopt;
}
