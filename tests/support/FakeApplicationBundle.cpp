/*
 * Creates the Contents folder and writes an Info.plist with the given identifier, name and
 * version, replacing an earlier one.
 */
#include "support/FakeApplicationBundle.h"

#include <QDir>
#include <QFile>

bool writeFakeApplicationBundle(const QString& bundlePath, const QString& bundleIdentifier, const QString& name,
                                const QString& version)
{
    if (!QDir().mkpath(bundlePath + QStringLiteral("/Contents")))
        return false;
    QFile file(bundlePath + QStringLiteral("/Contents/Info.plist"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Escaping keeps the XML well formed: a name such as "A&B" is written as "A&amp;B". Passing
    // the three values in one arg call keeps a "%2" inside the first value from being taken as a
    // placeholder.
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                                        "  <key>CFBundleIdentifier</key>\n  <string>%1</string>\n"
                                        "  <key>LSRequiresNativeExecution</key>\n  <true/>\n"
                                        "  <key>CFBundleName</key>\n  <string>%2</string>\n"
                                        "  <key>CFBundleShortVersionString</key>\n  <string>%3</string>\n"
                                        "</dict>\n</plist>\n")
                             .arg(bundleIdentifier.toHtmlEscaped(), name.toHtmlEscaped(), version.toHtmlEscaped());
    return file.write(text.toUtf8()) > 0;
}
