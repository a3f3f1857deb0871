#pragma once

#include <QByteArray>

// A blocking TCP client for tests: connects to a loopback port, sends bytes and watches for the
// server closing the connection.
class LoopbackClient
{
public:
    enum class Address { ipv4, ipv6 };

    LoopbackClient() = default;
    ~LoopbackClient();
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;
    LoopbackClient(LoopbackClient&& other) noexcept;
    LoopbackClient& operator=(LoopbackClient&& other) noexcept;

    bool connectTo(int port, Address address = Address::ipv4);
    // Connects to a numeric IPv4 address.
    bool connectTo(const char* ipv4Address, int port);
    bool send(const QByteArray& bytes);
    // True once the server has closed the connection, false when it is still open after timeoutMs.
    bool waitForClose(int timeoutMs);
    void close();

    // Whether the machine can bind the IPv6 loopback address.
    static bool hasIPv6Loopback();

private:
    int m_descriptor = -1;
};
