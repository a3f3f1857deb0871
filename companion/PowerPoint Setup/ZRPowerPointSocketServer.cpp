/*
 * Accepts the add-in's loopback connections and feeds what they send to one client object each.
 * startServer opens an acceptor per address family in a Listener and arms an asynchronous accept
 * on each. An accepted socket gets an identifier, a client in the lookup under that identifier,
 * and a read that is armed again after each success; a failed read removes the client. The pool
 * threads start in the constructor and run these callbacks, so the listener, the lookup and the
 * delegate are each guarded by a mutex. stopServer closes only the listener, while shutdown also
 * ends the pool for good.
 */
#include "PowerPoint Setup/ZRPowerPointSocketServer.h"

#include "Foundation/AcceptBackoff.h"
#include "PowerPoint Setup/ZRPowerPointSocketClient.h"
#include "PowerPoint Setup/ZRSocketConnection.h"
#include "ZKDataObjects/ZRStringFunctions.h"

#include <asio/ip/v6_only.hpp>
#include <asio/steady_timer.hpp>
#include <asio/strand.hpp>

#include <cstdio>
#include <utility>

namespace {

const QString kStartSource = QStringLiteral("ZRPowerPointSocketServer");
const QString kStopSource = QStringLiteral("ZKPowerPointSocketServer");

// The machine has no IPv6 loopback; IPv4 alone serves.
bool meansNoIPv6(const std::error_code& error)
{
    return error == std::errc::address_family_not_supported || error == std::errc::address_not_available
        || error == std::errc::protocol_not_supported;
}

} // namespace

// One listening socket, and the pause after its accepts fail (too many open files, say): accepting
// again at once would find the socket ready again and spin.
struct ZRPowerPointSocketServer::Acceptor {
    explicit Acceptor(asio::io_context& context)
        : socket(context)
        , retryTimer(context)
    {
    }

    asio::ip::tcp::acceptor socket;
    asio::steady_timer retryTimer;
    AcceptBackoff backoff;
};

// The listening sockets of one start. Once closed, an accept that completes late is dropped.
struct ZRPowerPointSocketServer::Listener {
    // Guards open and serialises the work on the acceptors between pool threads and the thread
    // that closes them.
    std::mutex mutex;
    bool open = true;
    // Held by pointer, so an acceptor's address, which the callbacks capture, stays the same when
    // the vector grows.
    std::vector<std::unique_ptr<Acceptor>> acceptors;
};

// The work guard keeps run() from returning while nothing is pending, so the threads can start
// before the first accept is armed.
ZRPowerPointSocketServer::ZRPowerPointSocketServer(ZRLoggerProtocol& logger)
    : m_logger(logger)
    , m_work(asio::make_work_guard(m_serverQueue))
{
    m_threads.reserve(kThreadCount);
    for (int index = 0; index < kThreadCount; ++index)
        m_threads.emplace_back([this] { m_serverQueue.run(); });
}

ZRPowerPointSocketServer::~ZRPowerPointSocketServer()
{
    // A lock or a join that fails at exit is reported; a destructor must not throw.
    try {
        shutdown();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Error stopping the add-in socket server: %s\n", error.what());
    }
}

void ZRPowerPointSocketServer::shutdown()
{
    // Set first, so that a startServer checking it from here on fails instead of opening sockets
    // on a stopped queue.
    m_shutDown = true;
    std::shared_ptr<Listener> listener;
    {
        const std::lock_guard lock(m_serverSocketMutex);
        listener = std::exchange(m_serverSocket, nullptr);
    }
    closeListener(listener);
    {
        // Held through the joins, so a second call, such as the destructor's after an explicit
        // shutdown, finds no thread left to join.
        const std::lock_guard lock(m_threadsMutex);
        m_work.reset();
        // Handlers already running finish and are waited for by the joins; those still queued are
        // not run.
        m_serverQueue.stop();
        for (std::thread& thread : m_threads)
            thread.join();
        m_threads.clear();
    }
    // Cleared only after the joins, because a running handler could still insert a client.
    const std::lock_guard lock(m_threadLock);
    m_socketLookup.clear();
}

void ZRPowerPointSocketServer::setDelegate(std::weak_ptr<ZRPowerPointSocketServerDelegate> delegate)
{
    const std::lock_guard lock(m_delegateMutex);
    m_delegate = std::move(delegate);
}

std::shared_ptr<ZRPowerPointSocketServerDelegate> ZRPowerPointSocketServer::delegate() const
{
    const std::lock_guard lock(m_delegateMutex);
    return m_delegate.lock();
}

bool ZRPowerPointSocketServer::startServer(int port)
{
    bool listening = false;
    {
        // Released before stopServer is called, which locks the same non-recursive mutex.
        const std::lock_guard lock(m_serverSocketMutex);
        listening = m_serverSocket != nullptr;
    }
    if (listening)
        stopServer();
    m_logger.log(QStringLiteral("Starting Server, listening on port %1").arg(port), kStartSource, ZRLogLevel::progress);
    if (m_shutDown)
        return failStart(QStringLiteral("the server is shut down"));
    if (port < 0 || port > 65535)
        return failStart(QStringLiteral("Port %1 is outside 0 to 65535").arg(port));

    // Built aside and published only when complete: on a failed start the local listener is
    // destroyed and its sockets close with it.
    auto listener = std::make_shared<Listener>();
    std::error_code error;
    if (!openAcceptor(*listener, {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)}, error))
        return failStart(QString::fromStdString(error.message()));
    // With port 0 the system picks the IPv4 port; reading it back lets IPv6 listen on the same
    // number.
    const asio::ip::port_type boundPort = listener->acceptors.front()->socket.local_endpoint(error).port();
    if (!openAcceptor(*listener, {asio::ip::address_v6::loopback(), boundPort}, error) && !meansNoIPv6(error))
        return failStart(QString::fromStdString(error.message()));

    const std::lock_guard lock(m_serverSocketMutex);
    m_serverSocket = listener;
    // The server's mutex is taken before the listener's, as in listeningPort; reversing the order
    // in one place could deadlock.
    const std::lock_guard listenerLock(listener->mutex);
    for (const auto& acceptor : listener->acceptors)
        acceptNext(listener, *acceptor);
    return true;
}

void ZRPowerPointSocketServer::stopServer()
{
    m_logger.log(QStringLiteral("Stopping Server"), kStopSource, ZRLogLevel::progress);
    std::shared_ptr<Listener> listener;
    {
        const std::lock_guard lock(m_serverSocketMutex);
        listener = std::exchange(m_serverSocket, nullptr);
    }
    closeListener(listener);
}

int ZRPowerPointSocketServer::listeningPort() const
{
    const std::lock_guard lock(m_serverSocketMutex);
    if (!m_serverSocket)
        return 0;
    const std::lock_guard listenerLock(m_serverSocket->mutex);
    std::error_code error;
    // The first acceptor is the IPv4 one, without which no listener is published; an IPv6 one
    // shares its port.
    return m_serverSocket->acceptors.front()->socket.local_endpoint(error).port();
}

qsizetype ZRPowerPointSocketServer::connectionCount() const
{
    const std::lock_guard lock(m_threadLock);
    return m_socketLookup.size();
}

bool ZRPowerPointSocketServer::failStart(const QString& description)
{
    m_logger.log(QStringLiteral("Error starting server, ") + description, kStartSource, ZRLogLevel::error);
    return false;
}

// Each step runs only if the one before succeeded, so error keeps the first failure for the caller
// to judge. An acceptor that fails is destroyed on return.
bool ZRPowerPointSocketServer::openAcceptor(Listener& listener, const asio::ip::tcp::endpoint& endpoint,
                                            std::error_code& error)
{
    auto acceptor = std::make_unique<Acceptor>(m_serverQueue);
    asio::ip::tcp::acceptor& socket = acceptor->socket;
    socket.open(endpoint.protocol(), error);
    // Must precede bind; it keeps the IPv6 socket off IPv4 whatever the system default, so both
    // can use one port number.
    if (!error && endpoint.address().is_v6())
        socket.set_option(asio::ip::v6_only(true), error);
    // On Unix-like systems this lets a restart bind the port while old connections linger in
    // TIME_WAIT.
    if (!error)
        socket.set_option(asio::socket_base::reuse_address(true), error);
    if (!error)
        socket.bind(endpoint, error);
    if (!error)
        socket.listen(asio::socket_base::max_listen_connections, error);
    if (error)
        return false;
    listener.acceptors.push_back(std::move(acceptor));
    return true;
}

// Called with the listener's mutex held.
void ZRPowerPointSocketServer::acceptNext(const std::shared_ptr<Listener>& listener, Acceptor& acceptor)
{
    // Each accepted socket gets its own strand, so handlers run through it do not overlap although
    // several threads serve the queue. Capturing the listener keeps the acceptor reference valid
    // until the handler is done.
    acceptor.socket.async_accept(
        asio::make_strand(m_serverQueue),
        [this, listener, &acceptor](const std::error_code& error, asio::ip::tcp::socket socket) {
            {
                const std::lock_guard lock(listener->mutex);
                if (!listener->open)
                    return;
                if (error) {
                    retryAccept(listener, acceptor, error);
                    return;
                }
                acceptor.backoff.recovered();
                // Armed again before this socket is set up, so another thread can take the next
                // connection meanwhile.
                acceptNext(listener, acceptor);
            }
            // Runs without the listener's mutex, so setting up a connection does not hold up a
            // stop.
            didAcceptNewSocket(std::move(socket));
        });
}

// Called with the listener's mutex held. Logs the first failure of a burst only.
void ZRPowerPointSocketServer::retryAccept(const std::shared_ptr<Listener>& listener, Acceptor& acceptor,
                                           const std::error_code& error)
{
    const AcceptBackoff::Pause pause = acceptor.backoff.failed();
    if (pause.startsBurst)
        m_logger.log(QStringLiteral("Error accepting a connection, ") + QString::fromStdString(error.message()),
                     kStartSource, ZRLogLevel::error);
    acceptor.retryTimer.expires_after(pause.duration);
    acceptor.retryTimer.async_wait([this, listener, &acceptor](const std::error_code& waitError) {
        const std::lock_guard lock(listener->mutex);
        // A cancel can come too late for a wait that has already expired, so waitError alone does
        // not show that the listener was closed.
        if (listener->open && !waitError)
            acceptNext(listener, acceptor);
    });
}

void ZRPowerPointSocketServer::didAcceptNewSocket(asio::ip::tcp::socket socket)
{
    auto connection = std::make_shared<ZRSocketConnection>(std::move(socket));
    const QString identifier = stringWithNewUUID();
    // Ties the connection to its client: didRead and socketDidDisconnect look the client up by
    // this value.
    connection->setUserValue(identifier);
    std::weak_ptr<ZRPowerPointSocketServerDelegate> delegate;
    {
        const std::lock_guard lock(m_delegateMutex);
        delegate = m_delegate;
    }
    auto client = std::make_shared<ZRPowerPointSocketClient>(connection, std::move(delegate), m_logger);
    {
        const std::lock_guard lock(m_threadLock);
        // Inserted before the first read is armed, otherwise early data could find no client and
        // be lost.
        m_socketLookup.insert(identifier, client);
    }
    startRead(connection);
}

void ZRPowerPointSocketServer::startRead(const std::shared_ptr<ZRSocketConnection>& connection)
{
    // The handler holds the connection, which keeps it alive while the read is pending. An error
    // ends the chain of reads.
    connection->read([this, connection](const std::error_code& error, QByteArrayView data) {
        if (error)
            socketDidDisconnect(connection);
        else
            didRead(connection, data);
    });
}

void ZRPowerPointSocketServer::didRead(const std::shared_ptr<ZRSocketConnection>& connection, QByteArrayView data)
{
    if (const auto& identifier = connection->userValue()) {
        std::shared_ptr<ZRPowerPointSocketClient> client;
        {
            const std::lock_guard lock(m_threadLock);
            // Copied out so that parsing and the delegate's work run without the lock; a missing
            // entry gives a null pointer.
            client = m_socketLookup.value(*identifier);
        }
        if (client)
            client->processData(data);
    }
    // Armed only after the data is parsed, so the client sees the reads one at a time and in
    // order.
    startRead(connection);
}

void ZRPowerPointSocketServer::socketDidDisconnect(const std::shared_ptr<ZRSocketConnection>& connection)
{
    const auto& identifier = connection->userValue();
    if (!identifier)
        return;
    // Declared outside the locked block, so that if this is the last reference the client is
    // destroyed after the mutex is released.
    std::shared_ptr<ZRPowerPointSocketClient> client;
    {
        const std::lock_guard lock(m_threadLock);
        client = m_socketLookup.take(*identifier);
    }
}

void ZRPowerPointSocketServer::closeListener(const std::shared_ptr<Listener>& listener)
{
    if (!listener)
        return;
    const std::lock_guard lock(listener->mutex);
    // Cleared under the mutex the handlers take first, so one already queued sees the closed
    // listener and does not arm another accept.
    listener->open = false;
    for (const auto& acceptor : listener->acceptors) {
        std::error_code ignored;
        // A pending accept then completes with an error, as does a cancelled wait, and their
        // handlers let go of the listener.
        acceptor->socket.close(ignored);
        acceptor->retryTimer.cancel();
    }
}
