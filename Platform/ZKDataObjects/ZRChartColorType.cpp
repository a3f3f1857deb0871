#include "ZRChartColorType.h"

QString textForChartColorType(ZRChartColorType type)
{
    switch (type) {
    case ZRChartColorType::correctIncorrect:
        return QStringLiteral("CORRECTINCORRECT");
    case ZRChartColorType::defined:
        return QStringLiteral("DEFINED");
    case ZRChartColorType::correctOnly:
        return QStringLiteral("CORRECTONLY");
    case ZRChartColorType::scheme:
        break;
    }
    return QStringLiteral("SCHEME");
}

std::optional<ZRChartColorType> chartColorTypeFromText(const QString& text)
{
    if (text == u"SCHEME")
        return ZRChartColorType::scheme;
    if (text == u"CORRECTINCORRECT")
        return ZRChartColorType::correctIncorrect;
    if (text == u"DEFINED")
        return ZRChartColorType::defined;
    if (text == u"CORRECTONLY")
        return ZRChartColorType::correctOnly;
    return std::nullopt;
}
