#pragma once

#include "ZKDataObjects/ZRUserAccountProtocol.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// A presenter account that lives on this computer only ("Work offline"): made from the names
// and e-mail address the presenter gives, with a user id of "offline-" and a new UUID and no
// market segment.
class ZROfflineUserAccount final : public ZRUserAccountProtocol
{
public:
    static inline const QString kUserIdPrefix = QStringLiteral("offline-");

    ZROfflineUserAccount(QString userId, QString firstName, QString lastName, QString email);
    // A new account with a fresh user id.
    static ZROfflineUserAccount make(const QString& firstName, const QString& lastName, const QString& email);

    // The settings form of the account, and back; a map without a user id of the offline kind,
    // a name or an e-mail address gives none.
    QVariantMap toVariantMap() const;
    static std::optional<ZROfflineUserAccount> fromVariantMap(const QVariantMap& map);

    QString userId() const override { return m_userId; }
    QString firstName() const override { return m_firstName; }
    QString lastName() const override { return m_lastName; }
    QString email() const override { return m_email; }
    QString marketSegment() const override { return {}; }

private:
    QString m_userId;
    QString m_firstName;
    QString m_lastName;
    QString m_email;
};
