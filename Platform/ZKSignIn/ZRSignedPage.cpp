/*
 * Asks the account server to sign the address and hands the result to the caller's openURL, which
 * does the actual opening.
 */
#include "ZKSignIn/ZRSignedPage.h"

#include "ZKAlert/ZRAlertHandler.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKWebService/ZRAccountServerWebService.h"

#include <QCoreApplication>

#include <optional>

void ZRSignedPage::open(const ZRAccountServerWebService& accountServer, const QString& address,
                        const std::function<void(const QUrl&)>& openURL)
{
    const std::optional<QString> signedAddress = accountServer.signedURL(address);
    // Without a signed address the alert is shown and openURL is not called; the unsigned address
    // is never opened in its place.
    if (!signedAddress) {
        ZRAlertHandler::showAlert(kAppName.toString(),
                                  QCoreApplication::translate("ZRSignedPage",
                                                              "This page needs the polling service, "
                                                              "which cannot be reached from here."));
        return;
    }
    const QUrl url(*signedAddress);
    // An empty or malformed signed address gives an invalid QUrl, which is not passed on.
    if (url.isValid())
        openURL(url);
}
