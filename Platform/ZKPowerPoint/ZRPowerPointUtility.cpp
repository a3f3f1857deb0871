/*
 * Answers questions about the PowerPoint bundle by reading its Info.plist with a small streaming
 * parser. installedApplication() does the looking up; the presence, name and version queries go
 * through it, so each of them reads the disk again. The major version is cut from the version
 * string. Creating the add-in folders does not depend on that lookup.
 */
#include "ZKPowerPoint/ZRPowerPointUtility.h"

#include "Foundation/PrivateDirectory.h"

#include "ZKDataObjects/ZRGlobalPaths.h"
#include "ZKSettings/ZRSettingsController.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

namespace {

// The string values of the top-level dictionary of an XML property list.
QHash<QString, QString> propertyListStrings(const QString& path)
{
    // A file that cannot be opened gives an empty table. Malformed XML ends the loop below,
    // because atEnd() is true after a parse error, and the pairs read so far are returned.
    QHash<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return values;
    QXmlStreamReader reader(&file);
    // Number of elements open: plist is 1, its dict 2 and the entries of that dict 3. Keys inside
    // a nested dict sit at 4 or deeper and are passed over.
    int depth = 0;
    QString key;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // plist > dict > key/string
            if (depth == 3 && reader.name() == u"key") {
                key = reader.readElementText();
                // readElementText() has already consumed the end tag, so the EndElement branch
                // will not see it. Without this step the next key would count as depth 4 and be
                // missed.
                --depth;
            } else if (depth == 3 && reader.name() == u"string" && !key.isEmpty()) {
                values.insert(key, reader.readElementText());
                key.clear();
                --depth;
            } else if (depth == 3) {
                // The key belonged to a value that is not a string, such as an array; forgetting
                // it keeps it from being paired with a later string.
                key.clear();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return values;
}

} // namespace

ZRPowerPointUtility::ZRPowerPointUtility(ZRSystemSettings& settings)
    : m_settings(settings)
{
}

ZRPowerPointUtility& ZRPowerPointUtility::sharedUtility()
{
    static ZRPowerPointUtility utility(ZRSettingsController::sharedInstance().systemSettings());
    return utility;
}

std::optional<ZRInstalledApplication> ZRPowerPointUtility::installedApplication() const
{
    QString path = m_settings.powerPointApplicationPath();
    if (path.isEmpty())
        path = kDefaultApplicationPath;
    const QFileInfo bundle(path);
    // A bundle is a directory, so a plain file at the path counts as not installed. A bundle whose
    // Info.plist is unreadable still counts, with an empty identifier and version.
    if (!bundle.isDir())
        return std::nullopt;

    const QHash<QString, QString> info = propertyListStrings(path + QStringLiteral("/Contents/Info.plist"));
    ZRInstalledApplication application;
    application.applicationPath = bundle.absoluteFilePath();
    application.bundleIdentifier = info.value(QStringLiteral("CFBundleIdentifier"));
    application.name = info.value(QStringLiteral("CFBundleName"));
    if (application.name.isEmpty())
        application.name = bundle.completeBaseName();
    // The build version stands in only when the short version key is absent, not when its value is
    // empty.
    application.version =
        info.value(QStringLiteral("CFBundleShortVersionString"), info.value(QStringLiteral("CFBundleVersion")));
    return application;
}

bool ZRPowerPointUtility::isPowerPointInstalled() const
{
    return installedApplication().has_value();
}

QString ZRPowerPointUtility::applicationName() const
{
    const auto application = installedApplication();
    return application ? application->name : kDefaultApplicationName;
}

QString ZRPowerPointUtility::powerPointVersionString() const
{
    const auto application = installedApplication();
    return application ? application->version : QString();
}

int ZRPowerPointUtility::powerPointVersion() const
{
    // Takes the text before the first dot: "16.78.3" gives 16. An empty or non-numeric part makes
    // toInt() return 0.
    return powerPointVersionString().section(u'.', 0, 0).toInt();
}

bool ZRPowerPointUtility::prepareAddInFolders() const
{
    return makePrivateDirectories(ZRGlobalPaths::powerPoint2016Directory());
}
