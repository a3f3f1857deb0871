#pragma once

#include "ZKDataObjects/ZRHotSpotGroup.h"
#include "ZKDataObjects/ZRHotSpotImage.h"
#include "ZKDataObjects/ZRQuestion.h"

#include <QList>
#include <QStringList>

// A question answered by clicking on a picture; the correct areas are groups of rectangles.
//
// JSON members besides those of ZRQuestion: "image" {"fileName", "imagePath": texts, "imageSize": size},
// "groups" [{"groupType": whole number, "shapes": [{"rect": rectangle, only when set, "imageSize": size,
// "displaySize": size}]}].
class ZRHotSpotQuestion : public ZRQuestion
{
public:
    ZRHotSpotQuestion() = default;

    ZRQuestionType questionType() const override { return ZRQuestionType::hotSpot; }
    ZRSlideType slideType() const override { return ZRSlideType::hotSpot; }

    // The picture file types a presenter may choose.
    static QStringList allowedFileTypes();

    const ZRHotSpotImage& image() const { return m_image; }
    ZRHotSpotImage& image() { return m_image; }
    void setImage(const ZRHotSpotImage& image) { m_image = image; }
    const QList<ZRHotSpotGroup>& groups() const { return m_groups; }
    QList<ZRHotSpotGroup>& groups() { return m_groups; }
    void setGroups(QList<ZRHotSpotGroup> groups) { m_groups = std::move(groups); }

    // Some group has a rectangle.
    bool hasCorrectAnswer() const override;
    // The clicked points, "(x, y)" in picture coordinates, joined by ", ".
    QString responseText(const ZRResponse& forResponse) const override;
    // Some clicked point lies in a correct rectangle.
    bool isCorrect(const ZRResponse& response) const override;

protected:
    void writeJson(QJsonObject& object) const override;
    void readJson(const QJsonObject& object) override;

private:
    ZRHotSpotImage m_image;
    QList<ZRHotSpotGroup> m_groups;
};
