#pragma once

#include <QString>

// A product version as the update server writes it, such as "2.1.0".
class ZRServerProductVersion
{
public:
    explicit ZRServerProductVersion(QString versionString)
        : m_versionString(std::move(versionString))
    {
    }

    const QString& versionString() const { return m_versionString; }

private:
    QString m_versionString;
};
