#pragma once

#include <QString>
#include <QVariantMap>

// Domain of the errors of the polling service's clients.
inline const QString kPollingServiceErrorDomain = QStringLiteral("ZRPollingServiceErrorDomain");

// Codes of kPollingServiceErrorDomain.
enum class ZRServiceErrorCode {
    serviceUnreachable = 1,
    questionNotFound = 2,
    taskInProgress = 3,
    notPolling = 4,
};

// What a failed service request reports.
struct ZRServiceError {
    QString domain;
    int code = 0;
    QString localizedDescription;
    QVariantMap userInfo;

    static ZRServiceError polling(ZRServiceErrorCode code, QString description);

    bool operator==(const ZRServiceError&) const = default;
};

// Domain of the errors of the content server's image uploads.
inline const QString kContentServerUploadErrorDomain = QStringLiteral("ZRContentServerUploadErrorDomain");
// userInfo key of the JSON text of a bad-request answer of the service.
inline const QString kBaseAPIBadRequestStringKey = QStringLiteral("ZRBaseAPIBadRequestString");
