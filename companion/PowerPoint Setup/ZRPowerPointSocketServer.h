#pragma once

#include "PowerPoint Setup/ZRPowerPointSocketServerDelegate.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <atomic>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

class ZRPowerPointSocketClient;
class ZRSocketConnection;

// The add-in's TCP listener. It listens on the loopback addresses only (127.0.0.1, and ::1
// where the machine has it), accepts any number of short connections and hands each complete
// message to the delegate. Every callback runs on the server's pool of threads; start and stop
// run on the caller's thread. Destroying the server closes everything and joins its threads.
class ZRPowerPointSocketServer
{
public:
    static constexpr int kThreadCount = 4;

    explicit ZRPowerPointSocketServer(ZRLoggerProtocol& logger);
    ~ZRPowerPointSocketServer(); // NOLINT(bugprone-exception-escape): see the definition
    ZRPowerPointSocketServer(const ZRPowerPointSocketServer&) = delete;
    ZRPowerPointSocketServer& operator=(const ZRPowerPointSocketServer&) = delete;

    // Held weakly; a connection keeps the delegate of the moment it was accepted.
    void setDelegate(std::weak_ptr<ZRPowerPointSocketServerDelegate> delegate);
    std::shared_ptr<ZRPowerPointSocketServerDelegate> delegate() const;

    // Stops a listener first. False, with an error log, when listening fails or the port is
    // outside 0 to 65535; port 0 picks a free port.
    bool startServer(int port);
    // Stops listening; accepted connections end as usual.
    void stopServer();
    // Stops listening, closes every connection and joins the threads: no callback runs after it
    // returns, and the server does not start again. Not from a callback.
    void shutdown();

    // The port listened on, 0 when not listening.
    int listeningPort() const;
    // Connections accepted and not yet closed.
    qsizetype connectionCount() const;

private:
    struct Listener;
    struct Acceptor;

    bool failStart(const QString& description);
    bool openAcceptor(Listener& listener, const asio::ip::tcp::endpoint& endpoint, std::error_code& error);
    void acceptNext(const std::shared_ptr<Listener>& listener, Acceptor& acceptor);
    void retryAccept(const std::shared_ptr<Listener>& listener, Acceptor& acceptor, const std::error_code& error);
    void didAcceptNewSocket(asio::ip::tcp::socket socket);
    void startRead(const std::shared_ptr<ZRSocketConnection>& connection);
    void didRead(const std::shared_ptr<ZRSocketConnection>& connection, QByteArrayView data);
    void socketDidDisconnect(const std::shared_ptr<ZRSocketConnection>& connection);
    static void closeListener(const std::shared_ptr<Listener>& listener);

    ZRLoggerProtocol& m_logger;
    asio::io_context m_serverQueue;
    asio::executor_work_guard<asio::io_context::executor_type> m_work;

    mutable std::mutex m_delegateMutex;
    std::weak_ptr<ZRPowerPointSocketServerDelegate> m_delegate;

    mutable std::mutex m_serverSocketMutex;
    std::shared_ptr<Listener> m_serverSocket;

    mutable std::mutex m_threadLock;
    QHash<QString, std::shared_ptr<ZRPowerPointSocketClient>> m_socketLookup;

    std::mutex m_threadsMutex;
    std::vector<std::thread> m_threads;
    std::atomic<bool> m_shutDown = false;
};
