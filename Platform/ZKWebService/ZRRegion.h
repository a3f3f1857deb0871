#pragma once

#include <QString>

// A server region of the service and the addresses that belong to it.
struct ZRRegion {
    QString id;
    QString name;
    // Base addresses that paths are appended to: both end with "/".
    QString instructorServerUrl;
    QString cdnContentUrl;
    // Base of join addresses, without a trailing "/".
    QString shortCutServer;
    // The join address shown to the audience, without a scheme.
    QString pollingDomain;
    // The product's feedback board and support page, the same public pages unless a region has its own.
    QString feedbackBoardUrl = QStringLiteral("https://feedback.halcyra.example/velamax");
    QString supportPageUrl = QStringLiteral("https://support.halcyra.example/corvina");

    bool operator==(const ZRRegion&) const = default;
};
