#pragma once

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

// Lenient readers of the data model's JSON records. A member that is absent or of the wrong type gives
// the fallback. Scalars may also come as text (as they do from question XML): "true"/"false" for a
// Bool, a C-locale decimal for a number; an empty text reads as an empty array or object.
namespace ZRJsonReading {

bool readBool(const QJsonObject& object, const char* key, bool fallback);
double readDouble(const QJsonObject& object, const char* key, double fallback);
std::optional<double> readOptionalDouble(const QJsonObject& object, const char* key);
// Whole numbers within the int range only.
int readInt(const QJsonObject& object, const char* key, int fallback);
std::optional<int> readOptionalInt(const QJsonObject& object, const char* key);
QString readString(const QJsonObject& object, const char* key, const QString& fallback = {});
std::optional<QString> readOptionalString(const QJsonObject& object, const char* key);
QJsonArray readArray(const QJsonObject& object, const char* key);
std::optional<QJsonObject> readObject(const QJsonObject& object, const char* key);
std::optional<QJsonObject> objectFromValue(const QJsonValue& value);
QString stringFromValue(const QJsonValue& value);

// Colours as "#AARRGGBB" text; sizes, points and rectangles as objects of "width"/"height", "x"/"y".
QJsonValue colorToJson(const QColor& color);
std::optional<QColor> colorFromJson(const QJsonValue& value);
QJsonObject sizeToJson(const QSizeF& size);
QSizeF readSize(const QJsonObject& object, const char* key);
QJsonObject pointToJson(const QPointF& point);
std::optional<QPointF> pointFromJson(const QJsonValue& value);
QJsonObject rectToJson(const QRectF& rect);
std::optional<QRectF> readRect(const QJsonObject& object, const char* key);

} // namespace ZRJsonReading
