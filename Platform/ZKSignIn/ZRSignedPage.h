#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class ZRAccountServerWebService;

// Opens an instructor-server page signed for the signed-in presenter; when it cannot be signed
// (no service to reach), an alert says so instead.
class ZRSignedPage
{
public:
    static void open(const ZRAccountServerWebService& accountServer, const QString& address,
                     const std::function<void(const QUrl&)>& openURL);
};
