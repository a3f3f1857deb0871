/*
 * Hands a URL to the desktop only if its scheme is http, https or mailto.
 */
#include "AppKit/ZRURLOpening.h"

#include <QDesktopServices>
#include <QUrl>

bool isOpenableURL(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    // A mailto URL has no host; its recipient is in the path.
    if (scheme == u"mailto")
        return !url.path().isEmpty();
    return (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool openURL(const QUrl& url)
{
    return isOpenableURL(url) && QDesktopServices::openUrl(url);
}
