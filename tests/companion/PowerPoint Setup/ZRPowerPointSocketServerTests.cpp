/*
 * Runs the real server on loopback sockets and checks what reaches the delegate, when connections
 * close and what is logged. Clients send framed bytes, the server calls the delegate on a thread
 * other than the test's, and the test polls the recorded messages and the connection count until
 * they match or a timeout ends the wait. The fixture starts a server on a free port before each of
 * its tests. The start and lifetime tests build their own servers, because they need a failing
 * start or control over the moment of destruction.
 */
#include "PowerPoint Setup/ZRPowerPointSocketClient.h"
#include "PowerPoint Setup/ZRPowerPointSocketServer.h"
#include "support/DescriptorExhaustion.h"
#include "support/LoopbackClient.h"
#include "support/RecordingLogger.h"

#include <QTest>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace {

// Upper bound for things that should happen; the waits return as soon as their condition holds, so
// a generous value costs time only on failure.
constexpr int kWaitMs = 5000;
// Long enough for the server to have read what was sent.
constexpr int kStaysOpenMs = 300;

// The thread id is kept so a test can tell on which thread the delegate was called.
struct ReceivedMessage {
    long long messageID;
    QString messageString;
    std::thread::id thread;
};

// Stores each message for later checks. The mutex is needed because the server writes from its own
// thread while the test thread polls.
class RecordingSocketDelegate final : public ZRPowerPointSocketServerDelegate
{
public:
    void handleMessage(long long messageID, const QString& messageString) override
    {
        const std::lock_guard lock(m_mutex);
        m_messages.push_back({messageID, messageString, std::this_thread::get_id()});
    }

    // Returns a copy made under the lock, so the caller can walk it while further messages arrive.
    std::vector<ReceivedMessage> messages() const
    {
        const std::lock_guard lock(m_mutex);
        return m_messages;
    }

    // Takes no lock itself, as messages() already locks and std::mutex must not be locked twice by
    // one thread.
    std::size_t count() const { return messages().size(); }

private:
    mutable std::mutex m_mutex;
    std::vector<ReceivedMessage> m_messages;
};

// Adds the markers without any escaping, so content that holds one of the two marker bytes would
// be cut differently.
QByteArray frame(const QByteArray& content)
{
    return '\x02' + content + '\x03';
}

class SocketServerTests : public ::testing::Test
{
protected:
    // Port 0 lets the system choose a free port, which avoids clashes between parallel runs; the
    // real number must then be read back from the server.
    void SetUp() override
    {
        m_server.setDelegate(m_delegate);
        ASSERT_TRUE(m_server.startServer(0));
        m_port = m_server.listeningPort();
        ASSERT_GT(m_port, 0);
    }

    // Uses EXPECT_TRUE because the ASSERT macros return without a value and so cannot be used in a
    // function that returns a client.
    LoopbackClient connectedClient()
    {
        LoopbackClient client;
        EXPECT_TRUE(client.connectTo(m_port));
        return client;
    }

    // True once at least count messages have arrived, so a test that needs an exact number must
    // compare it separately. qWaitFor also processes events of the test thread while it waits.
    bool waitForMessages(std::size_t count)
    {
        return QTest::qWaitFor([&] { return m_delegate->count() >= count; }, kWaitMs);
    }

    // A client seeing its socket closed does not prove that the server has already removed the
    // connection, hence this separate wait.
    bool waitForNoConnections()
    {
        return QTest::qWaitFor([&] { return m_server.connectionCount() == 0; }, kWaitMs);
    }

    // Members are destroyed in reverse order, so the server goes before the delegate pointer and
    // the logger it was built with. Keep m_server declared after both.
    RecordingLogger m_logger;
    std::shared_ptr<RecordingSocketDelegate> m_delegate = std::make_shared<RecordingSocketDelegate>();
    ZRPowerPointSocketServer m_server{m_logger};
    int m_port = 0;
};

TEST_F(SocketServerTests, DeliversAFrameThenClosesTheConnection)
{
    LoopbackClient client = connectedClient();
    ASSERT_TRUE(client.send(frame("1_a|*#*|b")));
    ASSERT_TRUE(waitForMessages(1));
    EXPECT_EQ(m_delegate->messages().front().messageID, 1);
    EXPECT_EQ(m_delegate->messages().front().messageString, QStringLiteral("a|*#*|b"));
    EXPECT_TRUE(client.waitForClose(kWaitMs));
    EXPECT_TRUE(waitForNoConnections());
    // The log holds the port that was asked for, so it says 0 although m_port is the number the
    // system assigned.
    EXPECT_TRUE(m_logger.contains(QStringLiteral("Starting Server, listening on port 0"),
                                  QStringLiteral("ZRPowerPointSocketServer"), ZRLogLevel::progress));
}

// Out of descriptors, the listener pauses instead of spinning, logs once for the whole burst and
// serves the waiting peer once descriptors are free again.
TEST_F(SocketServerTests, KeepsServingAfterRunningOutOfDescriptors)
{
    // Counts the error entries about failed accepts, so the test can require exactly one rather
    // than just some.
    const auto acceptErrors = [&] {
        qsizetype count = 0;
        for (const auto& entry : m_logger.entries())
            count +=
                entry.message.startsWith(u"Error accepting a connection, ") && entry.level == ZRLogLevel::error ? 1 : 0;
        return count;
    };
    LoopbackClient client;
    {
        // Nothing that may open a descriptor runs here, the sanitizers' checks included.
        DescriptorExhaustion exhaustion;
        ASSERT_TRUE(exhaustion.isExhausted());
        // The freed descriptor is for the client's socket, which leaves none for the server's
        // accept. Connecting and sending still succeed, because the kernel completes the handshake
        // and queues the data before the server accepts.
        exhaustion.freeOne();
        ASSERT_TRUE(client.connectTo(m_port));
        ASSERT_TRUE(client.send(frame("1_after")));
        // The first failed accept and three more of the back-off.
        QTest::qWait(800);
    }
    ASSERT_TRUE(waitForMessages(1));
    EXPECT_EQ(m_delegate->messages().front().messageString, QStringLiteral("after"));
    // Several accepts failed during the wait, but the burst may leave only one entry.
    EXPECT_EQ(acceptErrors(), 1);
}

TEST_F(SocketServerTests, KeepsAFrameSplitOverTwoReadsOpenUntilItEnds)
{
    LoopbackClient client = connectedClient();
    ASSERT_TRUE(client.send("\x02"
                            "5_he"));
    // Besides proving that the connection stays open, the wait gives the server time to consume
    // the first part, so the rest arrives as a separate read.
    EXPECT_FALSE(client.waitForClose(kStaysOpenMs));
    EXPECT_EQ(m_delegate->count(), 0U);
    ASSERT_TRUE(client.send("llo\x03"));
    ASSERT_TRUE(waitForMessages(1));
    EXPECT_EQ(m_delegate->messages().front().messageString, QStringLiteral("hello"));
    EXPECT_TRUE(client.waitForClose(kWaitMs));
}

TEST_F(SocketServerTests, DeliversTwoFramesOfOneReadInOrderAndDropsAnUnfinishedOne)
{
    LoopbackClient client = connectedClient();
    // All three parts go out in one send so that they can arrive in one read. The complete frames
    // are delivered, then the connection closes and the unfinished third is discarded.
    ASSERT_TRUE(client.send(frame("1_first") + frame("2_second")
                            + "\x02"
                              "3_unfinished"));
    EXPECT_TRUE(client.waitForClose(kWaitMs));
    ASSERT_TRUE(waitForMessages(2));
    EXPECT_TRUE(waitForNoConnections());
    const auto messages = m_delegate->messages();
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[0].messageID, 1);
    EXPECT_EQ(messages[1].messageID, 2);
}

TEST_F(SocketServerTests, AReadWithoutACompleteFrameKeepsTheConnection)
{
    LoopbackClient client = connectedClient();
    // The first two bytes are an empty frame and the third is an end marker without a start.
    // Neither yields a message, so nothing triggers the close.
    ASSERT_TRUE(client.send("\x02\x03\x03"));
    EXPECT_FALSE(client.waitForClose(kStaysOpenMs));
    ASSERT_TRUE(client.send(frame("3_x")));
    EXPECT_TRUE(client.waitForClose(kWaitMs));
    ASSERT_TRUE(waitForMessages(1));
    EXPECT_EQ(m_delegate->messages().front().messageID, 3);
}

TEST_F(SocketServerTests, AFrameThatIsNoUtf8IsDroppedButStillEndsTheBatch)
{
    LoopbackClient client = connectedClient();
    // The first frame is complete but cannot be decoded. The second has no underscore, so it
    // arrives with id -1, and finding it at the front shows that the first was dropped.
    ASSERT_TRUE(client.send(frame("1_\xFF") + frame("no id")));
    EXPECT_TRUE(client.waitForClose(kWaitMs));
    ASSERT_TRUE(waitForMessages(1));
    EXPECT_EQ(m_delegate->messages().front().messageID, -1);
    EXPECT_EQ(m_delegate->messages().front().messageString, QStringLiteral("no id"));
}

TEST_F(SocketServerTests, APeerClosingFirstIsRemoved)
{
    LoopbackClient client = connectedClient();
    ASSERT_TRUE(client.send("\x02"
                            "1_half"));
    // Without this wait the check for zero connections could pass before the server had accepted
    // the client at all.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_server.connectionCount() == 1; }, kWaitMs));
    client.close();
    EXPECT_TRUE(waitForNoConnections());
    EXPECT_EQ(m_delegate->count(), 0U);
}

TEST_F(SocketServerTests, AnUnfinishedFrameOverTheLimitClosesTheConnection)
{
    LoopbackClient client = connectedClient();
    // The start marker and the filler together are exactly the maximum, which is still allowed.
    // The four bytes sent next go over it and cause the close.
    ASSERT_TRUE(client.send('\x02' + QByteArray(ZRPowerPointSocketClient::kMaximumUnfinishedFrameSize - 1, 'a')));
    EXPECT_FALSE(client.waitForClose(kStaysOpenMs));
    client.send("more");
    EXPECT_TRUE(client.waitForClose(kWaitMs));
    EXPECT_TRUE(m_logger.contains(QStringLiteral("Unfinished frame larger than 16 MiB, closing the connection"),
                                  QStringLiteral("ZRPowerPointSocketClient"), ZRLogLevel::error));
    EXPECT_EQ(m_delegate->count(), 0U);
}

TEST_F(SocketServerTests, MessagesAfterTheDelegateIsGoneAreDropped)
{
    // Drops the fixture's reference before anything is sent. The frame must still be read and the
    // connection closed as usual.
    m_delegate.reset();
    LoopbackClient client = connectedClient();
    ASSERT_TRUE(client.send(frame("1_x")));
    EXPECT_TRUE(client.waitForClose(kWaitMs));
}

TEST_F(SocketServerTests, TwoHundredConcurrentClientsAllArrive)
{
    constexpr int kClients = 200;
    std::vector<LoopbackClient> clients(kClients);
    for (LoopbackClient& client : clients)
        ASSERT_TRUE(client.connectTo(m_port));
    // The threads are created after the last connection assertion, since returning early with a
    // joinable thread would terminate the program.
    std::vector<std::thread> senders;
    for (int sender = 0; sender < 4; ++sender) {
        senders.emplace_back([&clients, sender] {
            // Each thread takes every fourth client: sender 1 handles 1, 5, 9 and so on up to 197.
            // No client is shared between threads, so the vector needs no lock.
            for (int index = sender; index < kClients; index += 4)
                clients[static_cast<std::size_t>(index)].send(
                    frame(QByteArray::number(index) + "_client " + QByteArray::number(index)));
        });
    }
    for (std::thread& sender : senders)
        sender.join();
    ASSERT_TRUE(waitForMessages(kClients));
    // A set exposes duplicates: if one message came twice and another were missing, the total
    // could still be 200 but the set would be smaller.
    std::set<long long> ids;
    for (const ReceivedMessage& message : m_delegate->messages()) {
        // Id and text carry the same number, as in "7_client 7", so a mix-up between connections
        // would show here.
        EXPECT_EQ(message.messageString, QStringLiteral("client %1").arg(message.messageID));
        ids.insert(message.messageID);
        EXPECT_NE(message.thread, std::this_thread::get_id());
    }
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(kClients));
    for (LoopbackClient& client : clients)
        EXPECT_TRUE(client.waitForClose(kWaitMs));
    EXPECT_TRUE(waitForNoConnections());
}

TEST_F(SocketServerTests, ListensOnTheIPv6Loopback)
{
    if (!LoopbackClient::hasIPv6Loopback())
        GTEST_SKIP() << "no IPv6 loopback on this machine";
    LoopbackClient client;
    ASSERT_TRUE(client.connectTo(m_port, LoopbackClient::Address::ipv6));
    ASSERT_TRUE(client.send(frame("4_v6")));
    ASSERT_TRUE(waitForMessages(1));
    EXPECT_EQ(m_delegate->messages().front().messageString, QStringLiteral("v6"));
}

TEST_F(SocketServerTests, DoesNotListenOnOtherAddresses)
{
    ifaddrs* addresses = nullptr;
    ASSERT_EQ(getifaddrs(&addresses), 0);
    QByteArray otherAddress;
    for (const ifaddrs* entry = addresses; entry && otherAddress.isEmpty(); entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        const in_addr address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
        if ((ntohl(address.s_addr) >> 24) == 127)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &address, text, sizeof text);
        otherAddress = text;
    }
    // The list is freed before the skip below, which returns from the test; otherAddress already
    // holds its own copy of the text.
    freeifaddrs(addresses);
    if (otherAddress.isEmpty())
        GTEST_SKIP() << "no address besides the loopback";
    LoopbackClient client;
    EXPECT_FALSE(client.connectTo(otherAddress.constData(), m_port)) << otherAddress.constData();
}

TEST_F(SocketServerTests, AStartOnAPortInUseFailsWithTheErrorText)
{
    // A separate logger keeps the entries of the failing server apart from those of the fixture's
    // running one.
    RecordingLogger logger;
    ZRPowerPointSocketServer other(logger);
    EXPECT_FALSE(other.startServer(m_port));
    EXPECT_TRUE(logger.contains(QStringLiteral("Error starting server, Address already in use"),
                                QStringLiteral("ZRPowerPointSocketServer"), ZRLogLevel::error));
    EXPECT_EQ(other.listeningPort(), 0);
}

TEST_F(SocketServerTests, ASecondStartReplacesTheListener)
{
    const int firstPort = m_port;
    // Reusing the same port works only if the old listener gives it up before the new one binds.
    ASSERT_TRUE(m_server.startServer(firstPort));
    EXPECT_TRUE(m_logger.contains(QStringLiteral("Stopping Server"), QStringLiteral("ZKPowerPointSocketServer"),
                                  ZRLogLevel::progress));
    EXPECT_EQ(m_server.listeningPort(), firstPort);
    LoopbackClient client = connectedClient();
    ASSERT_TRUE(client.send(frame("8_again")));
    EXPECT_TRUE(waitForMessages(1));

    ASSERT_TRUE(m_server.startServer(0));
    const int secondPort = m_server.listeningPort();
    // With port 0 the system may hand out the first port again. A connection to it would then
    // rightly succeed, so the check applies only when the numbers differ.
    if (secondPort != firstPort) {
        LoopbackClient old;
        EXPECT_FALSE(old.connectTo(firstPort));
    }
}

TEST_F(SocketServerTests, StopEndsListeningButNotAcceptedConnections)
{
    LoopbackClient accepted = connectedClient();
    ASSERT_TRUE(accepted.send("\x02"
                              "9_"));
    // The connection must be accepted before the stop, otherwise it would still be waiting in the
    // listener's queue and the test would prove nothing about accepted ones.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_server.connectionCount() == 1; }, kWaitMs));
    m_server.stopServer();
    // The repeated call checks that stopping a server that no longer listens does no harm.
    m_server.stopServer();
    EXPECT_EQ(m_server.listeningPort(), 0);
    LoopbackClient late;
    EXPECT_FALSE(late.connectTo(m_port));
    // Completes the frame begun before the stop, so "9_" and "end" must still be joined and
    // delivered.
    ASSERT_TRUE(accepted.send("end\x03"));
    ASSERT_TRUE(waitForMessages(1));
    EXPECT_EQ(m_delegate->messages().front().messageString, QStringLiteral("end"));
}

TEST(SocketServerStartTests, APortOutsideTheRangeIsAFailedStart)
{
    // Socket ports have 16 bits, so a plain cast would turn 65536 into 0 and 100000 into 34464,
    // both of which could start a listener. The range must therefore be checked on the int.
    for (const int port : {-1, 65536, 100000}) {
        RecordingLogger logger;
        ZRPowerPointSocketServer server(logger);
        EXPECT_FALSE(server.startServer(port)) << port;
        EXPECT_TRUE(logger.contains(QStringLiteral("Error starting server, Port %1 is outside 0 to 65535").arg(port),
                                    QStringLiteral("ZRPowerPointSocketServer"), ZRLogLevel::error));
        EXPECT_EQ(server.listeningPort(), 0);
    }
}

// A delegate that holds its callback until told to go on.
class BlockingDelegate final : public ZRPowerPointSocketServerDelegate
{
public:
    // Announces its arrival and then waits. The wait gives up the mutex while it sleeps, which is
    // what lets waitUntilEntered() and release() take it.
    void handleMessage(long long, const QString&) override
    {
        std::unique_lock lock(m_mutex);
        m_entered = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_released; });
    }

    // Returns false on timeout. The flag is checked before sleeping, so a callback that came in
    // earlier is not missed.
    bool waitUntilEntered()
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs), [this] { return m_entered; });
    }

    // The flag stays set, so callbacks that arrive after the release pass straight through.
    void release()
    {
        const std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_entered = false;
    bool m_released = false;
};

TEST(SocketServerLifetimeTests, StopAndDestructionWithACallbackInFlight)
{
    RecordingLogger logger;
    auto delegate = std::make_shared<BlockingDelegate>();
    // The client and the thread live outside the inner block, because both are needed after the
    // server is destroyed.
    LoopbackClient client;
    std::thread releaser;
    {
        ZRPowerPointSocketServer server(logger);
        server.setDelegate(delegate);
        ASSERT_TRUE(server.startServer(0));
        ASSERT_TRUE(client.connectTo(server.listeningPort()));
        ASSERT_TRUE(client.send(frame("1_wait")));
        ASSERT_TRUE(delegate->waitUntilEntered());
        // Nothing can release the callback yet, so a stop that waited for it would hang the test
        // here.
        server.stopServer();
        // Releases the callback about 100 ms later from another thread, while the end of the block
        // destroys the server. The thread captures the shared pointer by value and so keeps the
        // delegate alive for its own use.
        releaser = std::thread([delegate] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            delegate->release();
        });
    }
    releaser.join();
    EXPECT_TRUE(client.waitForClose(kWaitMs));
}

} // namespace
