/*
 * Test-side client for a Unix-domain stream socket. send() has encodedMessage() put an eight-byte
 * header before the data and passes the result to sendRaw(), which writes until every byte is
 * taken or an error stops it. All of it rests on one descriptor, m_socket, where -1 means not
 * connected: connect() must succeed before a send can, and the destructor closes what is still
 * open.
 */
#include "support/MessagePortPeer.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Shifting gives the same byte order on every host: 258 (0x00000102) is appended as 00 00 01 02.
void appendBigEndian32(QByteArray& bytes, std::uint32_t value)
{
    bytes.append(static_cast<char>(value >> 24));
    bytes.append(static_cast<char>(value >> 16));
    bytes.append(static_cast<char>(value >> 8));
    bytes.append(static_cast<char>(value));
}

} // namespace

MessagePortPeer::~MessagePortPeer()
{
    close();
}

bool MessagePortPeer::connect(const QString& socketPath)
{
    close();
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that fills sun_path exactly is refused too, because the zero left after it by the
    // initialisation of address is what ends the string.
    if (static_cast<size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    m_socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return false;
    if (::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Puts m_socket back to -1, so isConnected() is false after a failed connect.
        close();
        return false;
    }
    return true;
}

bool MessagePortPeer::send(std::int32_t messageID, const QByteArray& data)
{
    return sendRaw(encodedMessage(messageID, data));
}

bool MessagePortPeer::sendRaw(const QByteArray& bytes)
{
    if (m_socket < 0)
        return false;
    qsizetype written = 0;
    while (written < bytes.size()) {
        // With MSG_NOSIGNAL a peer that has gone away gives an error here instead of a SIGPIPE
        // that would end the test process.
        const ssize_t count =
            ::send(m_socket, bytes.constData() + written, static_cast<size_t>(bytes.size() - written), MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        // The socket may take only part of the bytes: if 4 of 10 are taken, the next turn sends 6
        // from offset 4.
        written += count;
    }
    return true;
}

void MessagePortPeer::close()
{
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
}

QByteArray MessagePortPeer::encodedMessage(std::int32_t messageID, const QByteArray& data)
{
    QByteArray bytes;
    bytes.reserve(8 + data.size());
    // Id 5 with data "ab" becomes 00 00 00 05, 00 00 00 02, 61 62: ten bytes, the length counting
    // the data only.
    appendBigEndian32(bytes, static_cast<std::uint32_t>(messageID));
    appendBigEndian32(bytes, static_cast<std::uint32_t>(data.size()));
    bytes.append(data);
    return bytes;
}

bool MessagePortPeer::sendOnce(const QString& socketPath, std::int32_t messageID, const QString& text)
{
    MessagePortPeer peer;
    return peer.connect(socketPath) && peer.sendText(messageID, text);
}
