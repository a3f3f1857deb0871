#pragma once

#include <QByteArrayView>
#include <QString>

#include <asio/ip/tcp.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <system_error>

// One accepted TCP connection of the socket server, with the user value it is known by. The
// socket runs on a strand of its own, so its callbacks never overlap; disconnect() is called
// from them.
class ZRSocketConnection : public std::enable_shared_from_this<ZRSocketConnection>
{
public:
    // An error (the peer closed, or disconnect()) ends the connection; bytes come otherwise.
    // data views the connection's read buffer and is valid only during the call.
    using ReadHandler = std::function<void(const std::error_code& error, QByteArrayView data)>;

    explicit ZRSocketConnection(asio::ip::tcp::socket socket);

    const std::optional<QString>& userValue() const { return m_userValue; }
    // Set before the first read.
    void setUserValue(const QString& value) { m_userValue = value; }

    // Delivers whatever bytes have arrived, once; no time-out.
    void read(ReadHandler handler);
    void disconnect();

private:
    static constexpr std::size_t kReadSize = 64 * 1024;

    asio::ip::tcp::socket m_socket;
    std::optional<QString> m_userValue;
    // Not zero-filled: only the bytes of a read are ever looked at.
    std::unique_ptr<char[]> m_readBuffer;
};
