#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Speaks to a MessagePort as the add-in does: connects to its socket and writes messages in
// the port's wire format (big-endian id, big-endian length, data). Blocking; not thread-safe.
class MessagePortPeer
{
public:
    MessagePortPeer() = default;
    ~MessagePortPeer();
    MessagePortPeer(const MessagePortPeer&) = delete;
    MessagePortPeer& operator=(const MessagePortPeer&) = delete;

    bool connect(const QString& socketPath);
    bool isConnected() const { return m_socket >= 0; }
    bool send(std::int32_t messageID, const QByteArray& data);
    bool sendText(std::int32_t messageID, const QString& text) { return send(messageID, text.toUtf8()); }
    // Writes bytes as they are, for cut or malformed messages.
    bool sendRaw(const QByteArray& bytes);
    void close();

    static QByteArray encodedMessage(std::int32_t messageID, const QByteArray& data);

    // One connection, one message, then closed.
    static bool sendOnce(const QString& socketPath, std::int32_t messageID, const QString& text);

private:
    int m_socket = -1;
};
