#pragma once

#include <QList>
#include <QString>

#include <optional>

// Error codes of the polling service's bad-request answers.
enum class ZRVXErrorCode {
    unknown = 0,
    sessionNotAvailable = 1,
    sessionInUse = 2,
    validationError = 3,
    overLimitError = 4,
    internalError = 5,
    badRequest = 6,
    limitReached = 7,
};

// "UNKNOWN", "SESSION_NOT_AVAILABLE", "SESSION_IN_USE", "VALIDATION_ERROR", "OVER_LIMIT_ERROR",
// "INTERNAL_ERROR", "BAD_REQUEST", "LIMIT_REACHED".
QString textForVXErrorCode(ZRVXErrorCode code);
// Exact match; any other text gives unknown.
ZRVXErrorCode vxErrorCodeFromText(const QString& text);

// The errors of a bad-request answer: {"errors": [{"code": text, "message": text}]}.
struct ZRVXBadRequestErrors {
    struct Error {
        ZRVXErrorCode code = ZRVXErrorCode::unknown;
        QString message;

        friend bool operator==(const Error&, const Error&) = default;
    };

    QList<Error> errors;

    bool contains(ZRVXErrorCode code) const;

    // None when the text is not a JSON object with an "errors" array.
    static std::optional<ZRVXBadRequestErrors> fromJson(const QString& text);

    friend bool operator==(const ZRVXBadRequestErrors&, const ZRVXBadRequestErrors&) = default;
};
