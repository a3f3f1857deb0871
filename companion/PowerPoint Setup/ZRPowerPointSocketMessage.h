#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// One frame's content read as "<id>_<text>".
struct ZRPowerPointSocketMessage {
    long long messageID = -1;
    QString messageString;

    // None when the content is not valid UTF-8. Without "_" the id is -1 and the text is
    // everything; otherwise the id is the decimal integer before the first "_" (-1 when it is
    // none) and the text what follows it.
    static std::optional<ZRPowerPointSocketMessage> fromFrameContent(QByteArrayView content);

    friend bool operator==(const ZRPowerPointSocketMessage&, const ZRPowerPointSocketMessage&) = default;
};
