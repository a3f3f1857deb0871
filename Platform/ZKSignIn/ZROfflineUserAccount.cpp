/*
 * Converts a local account to and from the map kept in the settings. make() gives a new account
 * its id, toVariantMap() writes the fields, and fromVariantMap() checks them when they are read
 * back.
 */
#include "ZKSignIn/ZROfflineUserAccount.h"

#include <QUuid>

#include <utility>

namespace {

// These keys are part of the stored form: if one is renamed, accounts saved under the old key are
// no longer accepted.
const QString kUserIdKey = QStringLiteral("userId");
const QString kFirstNameKey = QStringLiteral("firstName");
const QString kLastNameKey = QStringLiteral("lastName");
const QString kEmailKey = QStringLiteral("email");

} // namespace

// The fields are taken as given; the checks are in fromVariantMap().
ZROfflineUserAccount::ZROfflineUserAccount(QString userId, QString firstName, QString lastName, QString email)
    : m_userId(std::move(userId))
    , m_firstName(std::move(firstName))
    , m_lastName(std::move(lastName))
    , m_email(std::move(email))
{
}

ZROfflineUserAccount ZROfflineUserAccount::make(const QString& firstName, const QString& lastName, const QString& email)
{
    return {kUserIdPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces), firstName, lastName, email};
}

QVariantMap ZROfflineUserAccount::toVariantMap() const
{
    return {{kUserIdKey, m_userId}, {kFirstNameKey, m_firstName}, {kLastNameKey, m_lastName}, {kEmailKey, m_email}};
}

std::optional<ZROfflineUserAccount> ZROfflineUserAccount::fromVariantMap(const QVariantMap& map)
{
    ZROfflineUserAccount account(map.value(kUserIdKey).toString(), map.value(kFirstNameKey).toString(),
                                 map.value(kLastNameKey).toString(), map.value(kEmailKey).toString());
    // A missing key reads as an empty string, so it fails the same tests as an empty value. The
    // size test rejects a bare "offline-", which has the prefix's 8 characters and no id after it.
    if (!account.m_userId.startsWith(kUserIdPrefix) || account.m_userId.size() == kUserIdPrefix.size()
        || account.m_firstName.isEmpty() || account.m_lastName.isEmpty() || account.m_email.isEmpty())
        return std::nullopt;
    return account;
}
