#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <functional>

// Cuts one connection's byte stream into frames: 0x02, the frame's content, 0x03. The start of
// a frame that a later read completes is carried in the buffer. A candidate frame loses its
// first and last byte and is kept only when something is left; bytes before a 0x02 are dropped
// by it.
class ZRPowerPointSocketMessageDataParser
{
public:
    static constexpr char kFrameStart = 0x02;
    static constexpr char kFrameEnd = 0x03;

    // Called once per completed frame, in order. The content views the read, or the buffer
    // where the frame began in an earlier read, and is valid only during the call.
    using FrameHandler = std::function<void(QByteArrayView content)>;

    // One read, scanned in place.
    void processData(QByteArrayView data, const FrameHandler& onFrame);
    // One read whose completed contents collect in messages().
    void processData(QByteArrayView data);

    const QList<QByteArray>& messages() const { return m_messages; }
    // The completed contents, in order; messages() is empty afterwards.
    QList<QByteArray> takeMessages();
    // Bytes carried to the next read.
    qsizetype bufferedByteCount() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
    QList<QByteArray> m_messages;
};
