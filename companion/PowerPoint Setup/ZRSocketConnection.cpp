/*
 * Wraps one TCP socket whose reads all land in a single buffer, so one read must finish before the
 * next starts.
 */
#include "PowerPoint Setup/ZRSocketConnection.h"

#include <asio/buffer.hpp>

#include <utility>

ZRSocketConnection::ZRSocketConnection(asio::ip::tcp::socket socket)
    : m_socket(std::move(socket))
    , m_readBuffer(std::make_unique_for_overwrite<char[]>(kReadSize))
{
}

void ZRSocketConnection::read(ReadHandler handler)
{
    // The captured shared pointer keeps the socket and buffer alive until the handler returns, so
    // a shared_ptr must already own this object.
    m_socket.async_read_some(
        asio::buffer(m_readBuffer.get(), kReadSize),
        [self = shared_from_this(), handler = std::move(handler)](const std::error_code& error, std::size_t count) {
            handler(error,
                    error ? QByteArrayView() : QByteArrayView(self->m_readBuffer.get(), static_cast<qsizetype>(count)));
        });
}

void ZRSocketConnection::disconnect()
{
    std::error_code ignored;
    m_socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    m_socket.close(ignored);
}
