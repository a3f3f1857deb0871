#include "ZRPowerPointSocketMessageDataParser.h"

#include <utility>

void ZRPowerPointSocketMessageDataParser::processData(const QByteArray& data)
{
    const qsizetype count = data.size();
    const char* bytes = data.constData();
    qsizetype frameStart = 0;
    for (qsizetype index = 0; index < count; ++index) {
        const char byte = bytes[index];
        if (byte == kFrameStart) {
            m_buffer.clear();
            frameStart = index;
        } else if (byte == kFrameEnd) {
            m_buffer.append(bytes + frameStart, index - frameStart + 1);
            if (m_buffer.size() >= 3)
                m_messages.append(m_buffer.sliced(1, m_buffer.size() - 2));
            m_buffer.clear();
            frameStart = index + 1;
        }
    }
    if (frameStart < count)
        m_buffer.append(bytes + frameStart, count - frameStart);
}

QList<QByteArray> ZRPowerPointSocketMessageDataParser::takeMessages()
{
    return std::exchange(m_messages, {});
}
