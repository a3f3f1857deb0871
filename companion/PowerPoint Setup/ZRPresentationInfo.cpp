/*
 * Reads the presentation information from a JSON object and writes it back, with absent versions
 * falling back to the struct's defaults.
 */
#include "PowerPoint Setup/ZRPresentationInfo.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>

#include <cmath>

namespace {

const QString kSoftwareVersionKey = QStringLiteral("softwareVersion");
const QString kPlatformKey = QStringLiteral("platform");
const QString kProtocolVersionKey = QStringLiteral("protocolVersion");

// False when the value is present but not a number.
bool readNumber(const QJsonValue& value, double& number)
{
    // Succeeds without touching number, which still holds the default its caller passed in.
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isDouble())
        return false;
    number = value.toDouble();
    return true;
}

QString jsonNumber(double value)
{
    // JSON has no infinity or NaN, so these become null, which readNumber takes as the default.
    // The shortest form drops a zero fraction: 1.0 is written as 1.
    return std::isfinite(value) ? QString::number(value, 'g', QLocale::FloatingPointShortest) : QStringLiteral("null");
}

} // namespace

std::optional<ZRPresentationInfo> ZRPresentationInfo::fromJson(const QString& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();

    ZRPresentationInfo info;
    if (!readNumber(object.value(kSoftwareVersionKey), info.softwareVersion)
        || !readNumber(object.value(kProtocolVersionKey), info.protocolVersion))
        return std::nullopt;
    // Unlike a version of the wrong type, a platform that is not a string does not fail the whole
    // object.
    info.platform = platformFromText(object.value(kPlatformKey).toString()).value_or(ZRPlatform::mac);
    return info;
}

QString ZRPresentationInfo::toJson() const
{
    // The multi-argument arg replaces all places in one pass, so a percent sign in a value is not
    // taken for a placeholder.
    return QStringLiteral("{\"%1\":%2,\"%3\":\"%4\",\"%5\":%6}")
        .arg(kSoftwareVersionKey, jsonNumber(softwareVersion), kPlatformKey, textForPlatform(platform),
             kProtocolVersionKey, jsonNumber(protocolVersion));
}
