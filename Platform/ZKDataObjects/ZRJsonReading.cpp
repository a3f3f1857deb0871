/*
 * Turns loosely typed JSON members into C++ values, and colours and geometry into JSON and back. A
 * member is looked up by key and its type tested before conversion, so an absent member, which Qt
 * gives as an undefined value, takes the same path as one of the wrong type. Numbers pass through
 * doubleFromValue and objects through objectFromValue, so a change to either also reaches the
 * size, point and rectangle readers. Failure shows as the caller's fallback, nullopt or an empty
 * value.
 */
#include "ZKDataObjects/ZRJsonReading.h"

#include <cmath>
#include <limits>

namespace ZRJsonReading {

namespace {

QJsonValue member(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key));
}

std::optional<double> doubleFromValue(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    if (!value.isString())
        return std::nullopt;
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<double> doubleMember(const QJsonObject& object, const char* key)
{
    return doubleFromValue(member(object, key));
}

} // namespace

bool readBool(const QJsonObject& object, const char* key, bool fallback)
{
    const QJsonValue value = member(object, key);
    if (value.isBool())
        return value.toBool();
    if (value.isString()) {
        const QString text = value.toString().trimmed();
        // The match is case-sensitive after trimming: " true " is read, while "True" and "1" give
        // the fallback.
        if (text == u"true")
            return true;
        if (text == u"false")
            return false;
    }
    return fallback;
}

double readDouble(const QJsonObject& object, const char* key, double fallback)
{
    return doubleMember(object, key).value_or(fallback);
}

std::optional<double> readOptionalDouble(const QJsonObject& object, const char* key)
{
    return doubleMember(object, key);
}

int readInt(const QJsonObject& object, const char* key, int fallback)
{
    return readOptionalInt(object, key).value_or(fallback);
}

std::optional<int> readOptionalInt(const QJsonObject& object, const char* key)
{
    const std::optional<double> number = doubleMember(object, key);
    // The range is checked before the cast, because converting an out-of-range double to int is
    // undefined behaviour. The number 3.0 and the text "3" give 3; 3.5 gives nullopt.
    if (!number || std::trunc(*number) != *number || *number < std::numeric_limits<int>::min()
        || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

QString readString(const QJsonObject& object, const char* key, const QString& fallback)
{
    return readOptionalString(object, key).value_or(fallback);
}

std::optional<QString> readOptionalString(const QJsonObject& object, const char* key)
{
    const QJsonValue value = member(object, key);
    // Numbers are not turned into text, so a member holding 5 gives nullopt. Empty text is a value
    // and does not reach readString's fallback.
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

QJsonArray readArray(const QJsonObject& object, const char* key)
{
    return member(object, key).toArray();
}

std::optional<QJsonObject> readObject(const QJsonObject& object, const char* key)
{
    return objectFromValue(member(object, key));
}

std::optional<QJsonObject> objectFromValue(const QJsonValue& value)
{
    if (value.isObject())
        return value.toObject();
    // Blank text stands for an object without members, so callers see it as present; readRect then
    // still fails for lack of its numbers.
    if (value.isString() && value.toString().trimmed().isEmpty())
        return QJsonObject();
    return std::nullopt;
}

QString stringFromValue(const QJsonValue& value)
{
    return value.isString() ? value.toString() : QString();
}

QJsonValue colorToJson(const QColor& color)
{
    // An invalid colour becomes empty text, which colorFromJson rejects for want of '#', so it
    // comes back as nullopt.
    return color.isValid() ? QJsonValue(color.name(QColor::HexArgb)) : QJsonValue(QString());
}

std::optional<QColor> colorFromJson(const QJsonValue& value)
{
    const QString text = stringFromValue(value).trimmed();
    // QColor::fromString also accepts names such as "red"; requiring '#' keeps those out.
    if (!text.startsWith(u'#'))
        return std::nullopt;
    const QColor color = QColor::fromString(text);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

QJsonObject sizeToJson(const QSizeF& size)
{
    return QJsonObject{{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}};
}

QSizeF readSize(const QJsonObject& object, const char* key)
{
    // A missing object and a missing side both end as 0, so unlike readRect this does not tell the
    // caller that anything was absent.
    const QJsonObject size = readObject(object, key).value_or(QJsonObject());
    return QSizeF(readDouble(size, "width", 0), readDouble(size, "height", 0));
}

QJsonObject pointToJson(const QPointF& point)
{
    return QJsonObject{{QStringLiteral("x"), point.x()}, {QStringLiteral("y"), point.y()}};
}

std::optional<QPointF> pointFromJson(const QJsonValue& value)
{
    const std::optional<QJsonObject> point = objectFromValue(value);
    if (!point)
        return std::nullopt;
    const std::optional<double> x = doubleMember(*point, "x");
    const std::optional<double> y = doubleMember(*point, "y");
    // Both coordinates must be readable; a missing one is not taken as 0.
    if (!x || !y)
        return std::nullopt;
    return QPointF(*x, *y);
}

QJsonObject rectToJson(const QRectF& rect)
{
    return QJsonObject{{QStringLiteral("x"), rect.x()},
                       {QStringLiteral("y"), rect.y()},
                       {QStringLiteral("width"), rect.width()},
                       {QStringLiteral("height"), rect.height()}};
}

std::optional<QRectF> readRect(const QJsonObject& object, const char* key)
{
    const std::optional<QJsonObject> rect = readObject(object, key);
    if (!rect)
        return std::nullopt;
    const std::optional<double> x = doubleMember(*rect, "x");
    const std::optional<double> y = doubleMember(*rect, "y");
    const std::optional<double> width = doubleMember(*rect, "width");
    const std::optional<double> height = doubleMember(*rect, "height");
    if (!x || !y || !width || !height)
        return std::nullopt;
    return QRectF(*x, *y, *width, *height);
}

} // namespace ZRJsonReading
