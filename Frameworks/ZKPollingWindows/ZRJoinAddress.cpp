/*
 * Builds the text of the join QR code, choosing between the simulated address from the settings
 * and the session's own.
 */
#include "ZKPollingWindows/ZRJoinAddress.h"

#include "ZKSettings/ZRSystemSettings.h"
#include "ZKWebService/ZRServerURLs.h"

#include <QUrl>

namespace {

QString pathSegment(const QString& part)
{
    // Encodes "/" too, so "a/b" becomes "a%2Fb" and stays one segment; the encoded result is pure
    // ASCII, so Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(part));
}

} // namespace

QString ZRJoinAddress::joinAddress(const QString& shortCutServer, const ZRJoinInformation& joinInformation)
{
    return shortCutServer + QStringLiteral("/c/") + pathSegment(joinInformation.firstPathPart) + u'/'
        + pathSegment(joinInformation.secondPathPart);
}

QString ZRJoinAddress::qrCodeText(const ZRJoinInformation& joinInformation, bool allowSimulated,
                                  const ZRSystemSettings& settings)
{
    if (allowSimulated)
        return settings.simulatedPollingJoinAddress();
    return joinAddress(ZRServerURLs::shortCutServer(), joinInformation);
}
