#pragma once

#include <QString>
#include <QStringList>

// A team of a polling session; members are participant identifiers.
struct ZRVelaTeam {
    ZRVelaTeam() = default;
    ZRVelaTeam(QString id, QString name);

    QString id;
    QString name;
    QString imageUrl;
    QStringList members;

    bool operator==(const ZRVelaTeam&) const = default;
};
