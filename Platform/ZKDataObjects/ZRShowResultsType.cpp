#include "ZRShowResultsType.h"

QString textForShowResultsType(ZRShowResultsType type)
{
    switch (type) {
    case ZRShowResultsType::duringPolling:
        return QStringLiteral("DURING_POLLING");
    case ZRShowResultsType::hide:
        return QStringLiteral("HIDE");
    case ZRShowResultsType::afterPolling:
        break;
    }
    return QStringLiteral("AFTER_POLLING");
}

std::optional<ZRShowResultsType> showResultsTypeFromText(const QString& text)
{
    if (text == u"AFTER_POLLING")
        return ZRShowResultsType::afterPolling;
    if (text == u"DURING_POLLING")
        return ZRShowResultsType::duringPolling;
    if (text == u"HIDE")
        return ZRShowResultsType::hide;
    return std::nullopt;
}
