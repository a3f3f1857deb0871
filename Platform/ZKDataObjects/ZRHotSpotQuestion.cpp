/*
 * Holds a picture and groups of rectangles, judges clicked points against them and stores both as
 * JSON. Judging and storing use the rectangles as kept, in picture coordinates, through imageRect;
 * the display size never changes a result. A shape may lack a rectangle: it is stored and read
 * back, but does not count as a correct answer.
 */
#include "ZKDataObjects/ZRHotSpotQuestion.h"

#include "ZKDataObjects/ZRJsonReading.h"
#include "ZKDataObjects/ZRNumberFormatters.h"

#include <QJsonArray>

using namespace ZRJsonReading;

QStringList ZRHotSpotQuestion::allowedFileTypes()
{
    // Lower-case suffixes without a dot. ZRImageValidator converts readable pictures other than
    // PNG and JPEG to PNG.
    return {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"),
            QStringLiteral("bmp"), QStringLiteral("tif"), QStringLiteral("tiff")};
}

bool ZRHotSpotQuestion::hasCorrectAnswer() const
{
    for (const ZRHotSpotGroup& group : m_groups) {
        for (const ZRHotSpotRectangleShape& shape : group.shapes) {
            // One shape with a rectangle is enough; groups that are empty or hold only unset
            // shapes leave the question without a correct answer.
            if (shape.imageRect())
                return true;
        }
    }
    return false;
}

QString ZRHotSpotQuestion::responseText(const ZRResponse& forResponse) const
{
    const ZRNumberFormatters& formatter = ZRNumberFormatters::sharedFormatter();
    QStringList points;
    // Points keep their order: (12, 30) and (5, 8) read "(12, 30), (5, 8)". No points give an
    // empty text.
    for (const QPointF& point : forResponse.points)
        points.append(
            QStringLiteral("(%1, %2)").arg(formatter.string(point.x(), 0, 0), formatter.string(point.y(), 0, 0)));
    return points.join(QStringLiteral(", "));
}

bool ZRHotSpotQuestion::isCorrect(const ZRResponse& response) const
{
    // One hit suffices, however many other points miss; a response without points is wrong.
    for (const QPointF& point : response.points) {
        for (const ZRHotSpotGroup& group : m_groups) {
            for (const ZRHotSpotRectangleShape& shape : group.shapes) {
                const std::optional<QRectF> area = shape.imageRect();
                // Normalizing covers rectangles drawn backwards: x 50 with width -30 spans 20 to
                // 50.
                if (area && area->normalized().contains(point))
                    return true;
            }
        }
    }
    return false;
}

void ZRHotSpotQuestion::writeJson(QJsonObject& object) const
{
    ZRQuestion::writeJson(object);
    object.insert(QStringLiteral("image"),
                  QJsonObject{{QStringLiteral("fileName"), m_image.fileName},
                              {QStringLiteral("imagePath"), m_image.imagePath},
                              {QStringLiteral("imageSize"), sizeToJson(m_image.imageSize)}});
    QJsonArray groups;
    for (const ZRHotSpotGroup& group : m_groups) {
        QJsonArray shapes;
        for (const ZRHotSpotRectangleShape& shape : group.shapes) {
            QJsonObject entry{{QStringLiteral("imageSize"), sizeToJson(shape.imageSize())},
                              {QStringLiteral("displaySize"), sizeToJson(shape.displaySize())}};
            // The unscaled rectangle is written. With an image width of 100 and a display width of
            // 200, rect() turns x 10 into 20; storing that 20 would make it 40 after reading.
            if (const std::optional<QRectF> rect = shape.imageRect())
                entry.insert(QStringLiteral("rect"), rectToJson(*rect));
            shapes.append(entry);
        }
        groups.append(QJsonObject{{QStringLiteral("groupType"), group.groupType}, {QStringLiteral("shapes"), shapes}});
    }
    object.insert(QStringLiteral("groups"), groups);
}

void ZRHotSpotQuestion::readJson(const QJsonObject& object)
{
    ZRQuestion::readJson(object);
    // An absent image leaves the current one untouched, while a present one replaces all three
    // fields.
    if (const std::optional<QJsonObject> image = readObject(object, "image")) {
        m_image.fileName = readString(*image, "fileName");
        m_image.imagePath = readString(*image, "imagePath");
        m_image.imageSize = readSize(*image, "imageSize");
    }
    // Absent groups keep the current ones; an empty array clears them.
    if (!object.contains(QStringLiteral("groups")))
        return;
    m_groups.clear();
    for (const QJsonValue& groupValue : readArray(object, "groups")) {
        const std::optional<QJsonObject> groupObject = objectFromValue(groupValue);
        // Entries that are not objects are skipped, here and among the shapes, without giving up
        // the rest.
        if (!groupObject)
            continue;
        ZRHotSpotGroup group;
        // The group's own default of 2 serves as the fallback.
        group.groupType = readInt(*groupObject, "groupType", group.groupType);
        for (const QJsonValue& shapeValue : readArray(*groupObject, "shapes")) {
            const std::optional<QJsonObject> shapeObject = objectFromValue(shapeValue);
            if (!shapeObject)
                continue;
            ZRHotSpotRectangleShape shape;
            // Reading an absent "rect" must leave the shape unset, matching what writeJson omits.
            shape.setRect(readRect(*shapeObject, "rect"));
            shape.setImageSize(readSize(*shapeObject, "imageSize"));
            shape.setDisplaySize(readSize(*shapeObject, "displaySize"));
            group.shapes.append(shape);
        }
        m_groups.append(group);
    }
}
