#pragma once

#include <QByteArray>
#include <QList>

// Cuts one connection's byte stream into frames: 0x02, the frame's content, 0x03. Completed
// contents collect in messages(); the start of a frame that a later read completes is carried
// in the buffer. A candidate frame loses its first and last byte and is kept only when
// something is left; bytes before a 0x02 are dropped by it.
class ZRPowerPointSocketMessageDataParser
{
public:
    static constexpr char kFrameStart = 0x02;
    static constexpr char kFrameEnd = 0x03;

    void processData(const QByteArray& data);

    const QList<QByteArray>& messages() const { return m_messages; }
    // The completed contents, in order; messages() is empty afterwards.
    QList<QByteArray> takeMessages();
    // Bytes carried to the next read.
    qsizetype bufferedByteCount() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
    QList<QByteArray> m_messages;
};
