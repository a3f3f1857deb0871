/*
 * Translates the polling service's bad-request answers into typed errors. fromJson reads the
 * errors array and maps each code text through a table, which textForVXErrorCode searches in the
 * other direction; contains then looks for a given code in the parsed list.
 */
#include "ZKWebService/ZRVXBadRequestErrors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <utility>

namespace {

// Serves both directions of the mapping, so a new enum value needs a row here; without one it is
// written as "UNKNOWN" and its text is read as unknown.
const std::array<std::pair<ZRVXErrorCode, const char*>, 8> kCodeTexts{{
    {ZRVXErrorCode::unknown, "UNKNOWN"},
    {ZRVXErrorCode::sessionNotAvailable, "SESSION_NOT_AVAILABLE"},
    {ZRVXErrorCode::sessionInUse, "SESSION_IN_USE"},
    {ZRVXErrorCode::validationError, "VALIDATION_ERROR"},
    {ZRVXErrorCode::overLimitError, "OVER_LIMIT_ERROR"},
    {ZRVXErrorCode::internalError, "INTERNAL_ERROR"},
    {ZRVXErrorCode::badRequest, "BAD_REQUEST"},
    {ZRVXErrorCode::limitReached, "LIMIT_REACHED"},
}};

} // namespace

QString textForVXErrorCode(ZRVXErrorCode code)
{
    for (const auto& [known, text] : kCodeTexts) {
        if (known == code)
            return QString::fromLatin1(text);
    }
    return QStringLiteral("UNKNOWN");
}

ZRVXErrorCode vxErrorCodeFromText(const QString& text)
{
    for (const auto& [code, known] : kCodeTexts) {
        if (text == QLatin1String(known))
            return code;
    }
    return ZRVXErrorCode::unknown;
}

bool ZRVXBadRequestErrors::contains(ZRVXErrorCode code) const
{
    for (const Error& error : errors) {
        if (error.code == code)
            return true;
    }
    return false;
}

std::optional<ZRVXBadRequestErrors> ZRVXBadRequestErrors::fromJson(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // Text that fails to parse gives a null document, which is not an object and so ends here too.
    // An empty errors array passes and gives a result with no errors.
    if (!document.isObject() || !document.object().value(QStringLiteral("errors")).isArray())
        return std::nullopt;
    ZRVXBadRequestErrors result;
    const QJsonArray errors = document.object().value(QStringLiteral("errors")).toArray();
    for (const QJsonValue& value : errors) {
        // An element that is not an object becomes an empty object, so it is kept as an unknown
        // error with an empty message rather than dropped.
        const QJsonObject object = value.toObject();
        result.errors.append({vxErrorCodeFromText(object.value(QStringLiteral("code")).toString()),
                              object.value(QStringLiteral("message")).toString()});
    }
    return result;
}
