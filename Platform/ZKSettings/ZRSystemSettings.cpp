/*
 * Reads and writes the "system" group, turning stored variants into paths, window frames, cookies,
 * a port and a timeout. Values that can be malformed are checked on reading, not on writing: a bad
 * port or timeout gives its default and a bad frame an empty rectangle. Window frames share
 * rectangle() and setRectangle(), which must agree on the order of the four numbers.
 */
#include "ZKSettings/ZRSystemSettings.h"

#include <QVariantList>

#include <algorithm>
#include <cmath>

ZRSystemSettings::ZRSystemSettings(ZRSettingsController& controller)
    : ZRSettingsGroup(controller, QStringLiteral("system"))
{
}

QStringList ZRSystemSettings::cookies() const
{
    return value(QStringLiteral("cookies"), QStringList()).toStringList();
}

void ZRSystemSettings::setCookies(const QStringList& cookies)
{
    setValue(QStringLiteral("cookies"), cookies);
}

std::optional<QStringList> ZRSystemSettings::savedCookies() const
{
    const QVariant stored = value(QStringLiteral("savedCookies"), QVariant());
    // An invalid or null variant means no cookies were saved. A valid but empty list is different:
    // it is returned as a present, empty list.
    if (!stored.isValid() || stored.isNull())
        return std::nullopt;
    return stored.toStringList();
}

void ZRSystemSettings::setSavedCookies(const std::optional<QStringList>& cookies)
{
    // An invalid variant is written for none, matching the test in savedCookies(); an empty list
    // would read as present.
    setValue(QStringLiteral("savedCookies"), cookies ? QVariant(*cookies) : QVariant());
}

QRectF ZRSystemSettings::freestandWindowFrame() const
{
    return rectangle(QStringLiteral("freestandWindowFrame"));
}

void ZRSystemSettings::setFreestandWindowFrame(const QRectF& frame)
{
    setRectangle(QStringLiteral("freestandWindowFrame"), frame);
}

QRectF ZRSystemSettings::lecternWindowPosition() const
{
    return rectangle(QStringLiteral("lecternWindowPosition"));
}

void ZRSystemSettings::setLecternWindowPosition(const QRectF& frame)
{
    setRectangle(QStringLiteral("lecternWindowPosition"), frame);
}

QVariantMap ZRSystemSettings::offlineAccount() const
{
    return value(QStringLiteral("offlineAccount"), QVariantMap()).toMap();
}

void ZRSystemSettings::setOfflineAccount(const QVariantMap& account)
{
    setValue(QStringLiteral("offlineAccount"), account);
}

QString ZRSystemSettings::powerPointApplicationPath() const
{
    return value(QStringLiteral("powerPointApplicationPath"), QString()).toString();
}

void ZRSystemSettings::setPowerPointApplicationPath(const QString& path)
{
    setValue(QStringLiteral("powerPointApplicationPath"), path);
}

int ZRSystemSettings::powerPointSocketPort() const
{
    bool ok = false;
    // The flag separates a stored 0, which is returned, from a value that is no number, which
    // gives the default.
    const int port = value(QStringLiteral("powerPointSocketPort"), kDefaultPowerPointSocketPort).toInt(&ok);
    return ok ? port : kDefaultPowerPointSocketPort;
}

void ZRSystemSettings::setPowerPointSocketPort(int port)
{
    setValue(QStringLiteral("powerPointSocketPort"), port);
}

QString ZRSystemSettings::region() const
{
    return value(QStringLiteral("region"), QString()).toString();
}

void ZRSystemSettings::setRegion(const QString& regionId)
{
    setValue(QStringLiteral("region"), regionId);
}

QString ZRSystemSettings::simulatedPollingJoinAddress() const
{
    const QString address = value(QStringLiteral("simulatedPollingJoinAddress"), QString()).toString();
    // The default is applied on reading, so writing an empty address brings it back.
    return address.isEmpty() ? kDefaultSimulatedPollingJoinAddress : address;
}

void ZRSystemSettings::setSimulatedPollingJoinAddress(const QString& address)
{
    setValue(QStringLiteral("simulatedPollingJoinAddress"), address);
}

QString ZRSystemSettings::scriptRunnerPath() const
{
    const QString path = value(QStringLiteral("scriptRunnerPath"), QString()).toString();
    return path.isEmpty() ? kDefaultScriptRunnerPath : path;
}

void ZRSystemSettings::setScriptRunnerPath(const QString& path)
{
    setValue(QStringLiteral("scriptRunnerPath"), path);
}

std::chrono::milliseconds ZRSystemSettings::scriptRunnerTimeout() const
{
    bool ok = false;
    // No default is passed, so an unset timeout fails the conversion and takes the same way out as
    // unreadable text.
    const double seconds = value(QStringLiteral("scriptRunnerTimeout"), QVariant()).toDouble(&ok);
    // Beyond a day is taken as a day, so the conversion cannot overflow.
    constexpr double kLongestSeconds = 24 * 60 * 60;
    // Written as a negated comparison so that NaN, for which every comparison is false, is
    // rejected along with zero and negative numbers.
    if (!ok || !(seconds > 0))
        return kDefaultScriptRunnerTimeout;
    // Rounding up keeps a tiny positive setting from becoming zero: 0.0001 seconds is 0.1 ms and
    // gives 1 ms. 1.5 gives 1500 ms, and 200000 is cut to 86400 seconds, or 86400000 ms.
    return std::chrono::milliseconds(static_cast<long long>(std::ceil(std::min(seconds, kLongestSeconds) * 1000.0)));
}

void ZRSystemSettings::setScriptRunnerTimeout(std::chrono::milliseconds timeout)
{
    // Dividing by a double keeps the fraction, so 1500 ms is stored as 1.5 and not as 1.
    setValue(QStringLiteral("scriptRunnerTimeout"), static_cast<double>(timeout.count()) / 1000.0);
}

QString ZRSystemSettings::webAddInIdentifier() const
{
    return value(QStringLiteral("webAddInIdentifier"), kDefaultWebAddInIdentifier).toString();
}

void ZRSystemSettings::setWebAddInIdentifier(const QString& identifier)
{
    setValue(QStringLiteral("webAddInIdentifier"), identifier);
}

QRectF ZRSystemSettings::rectangle(const QString& key) const
{
    const QVariantList numbers = value(key, QVariantList()).toList();
    // The size is checked first because at() below must not be given an index past the end.
    if (numbers.size() != 4)
        return {};
    double parts[4] = {};
    for (int index = 0; index < 4; ++index) {
        bool ok = false;
        parts[index] = numbers.at(index).toDouble(&ok);
        // One bad number discards the whole rectangle, so a frame is never built from a mix of
        // stored and zero parts. Infinity and NaN convert without error and need the separate
        // test.
        if (!ok || !std::isfinite(parts[index]))
            return {};
    }
    return QRectF(parts[0], parts[1], parts[2], parts[3]);
}

void ZRSystemSettings::setRectangle(const QString& key, const QRectF& rect)
{
    // The size is stored, not the far corner: a frame at (10, 20) that is 300 wide and 40 high
    // becomes [10, 20, 300, 40].
    setValue(key, QVariantList{rect.x(), rect.y(), rect.width(), rect.height()});
}
