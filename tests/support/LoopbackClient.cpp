/*
 * Wraps one blocking socket, whose descriptor is -1 whenever there is no connection. Both
 * connectTo overloads drop the previous connection first, then go through one helper that returns
 * a connected descriptor or -1. Moving hands the descriptor over, so exactly one object closes it.
 */
#include "support/LoopbackClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <utility>

namespace {

int connectedSocket(const sockaddr* address, socklen_t length)
{
    const int descriptor = ::socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return -1;
    // A socket that failed to connect is closed here, since the caller sees only -1 and could not
    // release it.
    if (::connect(descriptor, address, length) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

} // namespace

LoopbackClient::~LoopbackClient()
{
    close();
}

LoopbackClient::LoopbackClient(LoopbackClient&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
{
}

LoopbackClient& LoopbackClient::operator=(LoopbackClient&& other) noexcept
{
    if (this != &other) {
        // Closes the connection held so far, which would leak once its descriptor is overwritten.
        close();
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

bool LoopbackClient::connectTo(int port, Address address)
{
    close();
    if (address == Address::ipv6) {
        sockaddr_in6 socketAddress{};
        socketAddress.sin6_family = AF_INET6;
        socketAddress.sin6_port = htons(static_cast<uint16_t>(port));
        socketAddress.sin6_addr = in6addr_loopback;
        m_descriptor = connectedSocket(reinterpret_cast<const sockaddr*>(&socketAddress), sizeof socketAddress);
        return m_descriptor >= 0;
    }
    return connectTo("127.0.0.1", port);
}

bool LoopbackClient::connectTo(const char* ipv4Address, int port)
{
    close();
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_port = htons(static_cast<uint16_t>(port));
    // inet_pton takes only numeric addresses, so a host name such as "localhost" fails here.
    if (::inet_pton(AF_INET, ipv4Address, &socketAddress.sin_addr) != 1)
        return false;
    m_descriptor = connectedSocket(reinterpret_cast<const sockaddr*>(&socketAddress), sizeof socketAddress);
    return m_descriptor >= 0;
}

bool LoopbackClient::send(const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (m_descriptor >= 0 && sent < bytes.size()) {
        // A send may take only part of the data: if 4 of 10 bytes go out, the next round sends 6
        // from offset 4. MSG_NOSIGNAL turns a write to a closed connection into an error instead
        // of a SIGPIPE that would end the test process.
        const ssize_t count =
            ::send(m_descriptor, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        sent += count;
    }
    return m_descriptor >= 0;
}

// Bytes the server sends meanwhile are read and discarded. Without a connection the answer is true
// at once.
bool LoopbackClient::waitForClose(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (m_descriptor >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd descriptor{m_descriptor, POLLIN, 0};
        // A timeout or an interrupted poll goes back to the deadline check, which decides whether
        // to give up.
        if (::poll(&descriptor, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char byte = 0;
        const ssize_t count = ::recv(m_descriptor, &byte, 1, 0);
        // Zero bytes mean an orderly close; an error such as a reset also counts as closed.
        if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN))
            return true;
    }
    return true;
}

void LoopbackClient::close()
{
    if (m_descriptor >= 0)
        ::close(std::exchange(m_descriptor, -1));
}

bool LoopbackClient::hasIPv6Loopback()
{
    const int descriptor = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    // The port stays 0, so the system picks a free one and a busy port cannot spoil the answer.
    sockaddr_in6 socketAddress{};
    socketAddress.sin6_family = AF_INET6;
    socketAddress.sin6_addr = in6addr_loopback;
    const bool bound = ::bind(descriptor, reinterpret_cast<const sockaddr*>(&socketAddress), sizeof socketAddress) == 0;
    ::close(descriptor);
    return bound;
}
