#pragma once

#include <QString>

// An update offered by the update server.
struct ZRServerProduct {
    QString name;
    QString version;
};
