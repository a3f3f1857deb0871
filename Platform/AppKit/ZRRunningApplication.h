#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// A running application as the workspace reports it.
struct ZRRunningApplication {
    QString bundleIdentifier;
    std::optional<QUrl> bundleURL;
    QString localizedName;
};
