/*
 * Splits the two text fields of a message into result slide records and a plain identifier list.
 */
#include "PowerPoint Setup/ZRPowerPointResultSlideMessage.h"

#include "ZKDataObjects/ZRStringFunctions.h"

ZRPowerPointResultSlideMessage ZRPowerPointResultSlideMessage::fromFields(const ZRMessageFields& fields)
{
    ZRPowerPointResultSlideMessage message;
    const QStringList entries = fields.text(0).split(QStringLiteral("|*^*|"));
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QStringLiteral("|*.*|"));
        // An empty field 0 still splits into one empty entry, which is dropped here.
        if (parts.size() < 2)
            continue;
        ZRResultSlideData slide;
        slide.guid = hyphenatedUUIDRepresentation(parts.at(0));
        // A chart code that is not a number counts as 0, so its slide is kept.
        slide.chartTypeTag = resultsChartTypeTagFromCode(ZRMessageFields::integerFromText(parts.at(1)).value_or(0));
        message.resultSlideData.append(slide);
    }
    message.allSlideGuids = fields.text(1).split(u'|');
    return message;
}
