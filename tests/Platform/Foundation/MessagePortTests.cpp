/*
 * Runs a MessagePort on a Unix socket in a temporary folder and talks to it through
 * MessagePortPeer or raw sockets. The port calls two callbacks of the fixture, which store
 * messages and log lines under one mutex, and the tests poll those lists with a time limit. The
 * message callback can be blocked on purpose to make messages pile up. Beyond plain delivery the
 * tests cover cut and oversized messages, a shortage of descriptors, file permissions, name
 * clashes and peers of another user.
 */
#include "Foundation/MessagePort.h"
#include "support/DescriptorExhaustion.h"
#include "support/MessagePortPeer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One delivered message. An empty optional means that the data was cut short or announced as too
// long, whereas an empty QByteArray is a whole message of length 0.
struct Received {
    std::int32_t messageID;
    std::optional<QByteArray> data;
    std::thread::id thread;
};

class MessagePortTests : public ::testing::Test
{
protected:
    QString folder() const { return m_root.filePath(QStringLiteral("port")); }

    std::unique_ptr<MessagePort> makePort(const QString& name = QStringLiteral("org.example.port"))
    {
        return std::make_unique<MessagePort>(
            folder(), name,
            [this](std::int32_t messageID, const std::optional<QByteArray>& data) {
                // Runs on the port's thread. Waiting releases the mutex, so received() and logs()
                // stay usable while the callback is blocked.
                std::unique_lock lock(m_mutex);
                m_unblocked.wait(lock, [this] { return !m_blocked; });
                m_received.push_back({messageID, data, std::this_thread::get_id()});
            },
            [this](const QString& line) {
                std::lock_guard lock(m_mutex);
                m_logs << line;
            });
    }

    std::vector<Received> received() const
    {
        std::lock_guard lock(m_mutex);
        return m_received;
    }
    QStringList logs() const
    {
        std::lock_guard lock(m_mutex);
        return m_logs;
    }
    // Passes once at least count messages have come; a test that must rule out extra ones has to
    // check the size as well.
    bool waitForCount(size_t count) const
    {
        return QTest::qWaitFor([&] { return received().size() >= count; }, 5000);
    }
    void setBlocked(bool blocked)
    {
        {
            std::lock_guard lock(m_mutex);
            m_blocked = blocked;
        }
        m_unblocked.notify_all();
    }

    // A test keeps its port in a local variable, so the port is gone before these members, which
    // its callbacks use, are destroyed.
    QTemporaryDir m_root;
    mutable std::mutex m_mutex;
    std::condition_variable m_unblocked;
    bool m_blocked = false;
    std::vector<Received> m_received;
    QStringList m_logs;
};

TEST_F(MessagePortTests, DeliversMessagesInOrderOnThePortThread)
{
    auto port = makePort();
    ASSERT_TRUE(port->start());
    MessagePortPeer peer;
    ASSERT_TRUE(peer.connect(port->socketPath()));
    ASSERT_TRUE(peer.send(1, QByteArray("first")));
    ASSERT_TRUE(peer.send(-1, QByteArray()));
    ASSERT_TRUE(peer.sendText(2147483647, QStringLiteral("caf\u00e9 \u2603")));
    ASSERT_TRUE(waitForCount(3));

    const auto messages = received();
    EXPECT_EQ(messages[0].messageID, 1);
    EXPECT_EQ(messages[0].data, QByteArray("first"));
    EXPECT_EQ(messages[1].messageID, -1);
    EXPECT_EQ(messages[1].data, QByteArray());
    EXPECT_EQ(messages[2].messageID, 2147483647);
    EXPECT_EQ(messages[2].data, QStringLiteral("caf\u00e9 \u2603").toUtf8());
    EXPECT_NE(messages[0].thread, std::this_thread::get_id());
    EXPECT_EQ(messages[0].thread, messages[2].thread);
}

// Out of descriptors, the accept loop pauses instead of spinning, logs once for the whole burst
// and serves the waiting peer once descriptors are free again.
TEST_F(MessagePortTests, KeepsServingAfterRunningOutOfDescriptors)
{
    auto port = makePort();
    ASSERT_TRUE(port->start());
    MessagePortPeer peer;
    {
        // Nothing that may open a descriptor runs here, the sanitizers' checks included.
        DescriptorExhaustion exhaustion;
        ASSERT_TRUE(exhaustion.isExhausted());
        // The peer's socket takes the one freed descriptor, so the connection can wait in the
        // listen backlog while the port's accept fails with EMFILE.
        exhaustion.freeOne();
        ASSERT_TRUE(peer.connect(port->socketPath()));
        ASSERT_TRUE(peer.send(7, QByteArray("after")));
        // The first failed accept and three more of the back-off.
        QTest::qWait(800);
    }
    ASSERT_TRUE(waitForCount(1));
    EXPECT_EQ(received().front().data, QByteArray("after"));
    // With pauses of 100, 200 and 400 ms, accepts fail at about 0, 100, 300 and 700 ms, all within
    // the 800 ms, yet only one line may be logged.
    EXPECT_EQ(
        logs(),
        QStringList{QStringLiteral("Message port accept failed: ") + QString::fromLocal8Bit(std::strerror(EMFILE))});
}

TEST_F(MessagePortTests, MessageWrittenByteByByteArrivesWhole)
{
    auto port = makePort();
    ASSERT_TRUE(port->start());
    MessagePortPeer peer;
    ASSERT_TRUE(peer.connect(port->socketPath()));
    const QByteArray bytes = MessagePortPeer::encodedMessage(7, QByteArray("a|*#*|b"));
    for (char byte : bytes) {
        // Each byte goes out alone with a pause after it, so header and data both arrive in pieces
        // and the port has to gather them over many reads.
        ASSERT_TRUE(peer.sendRaw(QByteArray(1, byte)));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(waitForCount(1));
    EXPECT_EQ(received()[0].messageID, 7);
    EXPECT_EQ(received()[0].data, QByteArray("a|*#*|b"));
}

TEST_F(MessagePortTests, MessagesWaitWhileTheCallbackIsBusy)
{
    auto port = makePort();
    ASSERT_TRUE(port->start());
    setBlocked(true);
    constexpr int kPerPeer = 200;
    MessagePortPeer first;
    MessagePortPeer second;
    ASSERT_TRUE(first.connect(port->socketPath()));
    ASSERT_TRUE(second.connect(port->socketPath()));
    const QByteArray payload(4096, 'x');
    // Writing needs its own thread: 200 x 4096 bytes are 800 KiB per peer, more than a socket
    // buffer usually takes, so send() may block until the main thread releases the callback.
    std::thread writer([&] {
        for (int i = 0; i < kPerPeer; ++i) {
            first.send(i, payload);
            // The offset of 1000 tells the peers apart in the mixed list, which works while
            // kPerPeer is at most 1000.
            second.send(1000 + i, payload);
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    setBlocked(false);
    writer.join();
    ASSERT_TRUE(waitForCount(2 * kPerPeer));

    std::vector<std::int32_t> fromFirst;
    std::vector<std::int32_t> fromSecond;
    for (const auto& message : received()) {
        EXPECT_EQ(message.data, payload);
        (message.messageID < 1000 ? fromFirst : fromSecond).push_back(message.messageID);
    }
    ASSERT_EQ(fromFirst.size(), size_t(kPerPeer));
    ASSERT_EQ(fromSecond.size(), size_t(kPerPeer));
    for (int i = 0; i < kPerPeer; ++i) {
        EXPECT_EQ(fromFirst[size_t(i)], i);
        EXPECT_EQ(fromSecond[size_t(i)], 1000 + i);
    }
}

TEST_F(MessagePortTests, CutMessagesAreReportedWithoutData)
{
    auto port = makePort();
    ASSERT_TRUE(port->start());

    MessagePortPeer truncated;
    ASSERT_TRUE(truncated.connect(port->socketPath()));
    // The first 8 bytes are the id and the length, so 10 bytes leave 2 of the 6 data bytes: the id
    // is known, but the data is incomplete.
    ASSERT_TRUE(truncated.sendRaw(MessagePortPeer::encodedMessage(5, QByteArray("abcdef")).left(10)));
    truncated.close();
    ASSERT_TRUE(waitForCount(1));
    EXPECT_EQ(received()[0].messageID, 5);
    EXPECT_FALSE(received()[0].data.has_value());

    MessagePortPeer oversized;
    ASSERT_TRUE(oversized.connect(port->socketPath()));
    QByteArray header = MessagePortPeer::encodedMessage(9, {});
    // Bytes 4 to 7 hold the length, highest byte first, so setting the first and last of them to 1
    // gives 0x01000001 = 16777217. No data follows, so the port has to judge by the header alone.
    header[4] = char(0x01);
    header[7] = char(0x01); // 16 MiB + 1
    ASSERT_TRUE(oversized.sendRaw(header));
    ASSERT_TRUE(waitForCount(2));
    EXPECT_EQ(received()[1].messageID, 9);
    EXPECT_FALSE(received()[1].data.has_value());
    EXPECT_TRUE(logs().join(u'\n').contains(QStringLiteral("announces 16777217 bytes")));

    // The port goes on serving other peers.
    ASSERT_TRUE(MessagePortPeer::sendOnce(port->socketPath(), 3, QStringLiteral("after")));
    ASSERT_TRUE(waitForCount(3));
    EXPECT_EQ(received()[2].data, QByteArray("after"));
}

TEST_F(MessagePortTests, LargestMessageIsAccepted)
{
    auto port = makePort();
    ASSERT_TRUE(port->start());
    // Exactly the maximum length must still pass; only more than that is refused.
    const QByteArray data(qsizetype(MessagePort::kMaximumMessageLength), 'z');
    ASSERT_TRUE(MessagePortPeer::sendOnce(port->socketPath(), 2, QString::fromLatin1(data)));
    ASSERT_TRUE(waitForCount(1));
    EXPECT_EQ(received()[0].data->size(), data.size());
}

TEST_F(MessagePortTests, FolderIsCreatedOwnerOnlyAndStopRemovesTheSocket)
{
    auto port = makePort();
    ASSERT_TRUE(port->start());
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(folder()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(lstat(QFile::encodeName(port->socketPath()).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    port->stop();
    EXPECT_FALSE(port->isRunning());
    EXPECT_FALSE(QFileInfo::exists(port->socketPath()));
    EXPECT_FALSE(MessagePortPeer().connect(port->socketPath()));
}

TEST_F(MessagePortTests, StopsWhilePeersAreConnected)
{
    auto port = makePort();
    ASSERT_TRUE(port->start());
    MessagePortPeer peer;
    ASSERT_TRUE(peer.connect(port->socketPath()));
    // Two bytes are less than a header, so the port is left in the middle of a message. Destroying
    // it must still return, and nothing is reported because no id was complete.
    ASSERT_TRUE(peer.sendRaw(QByteArray("\x00\x00", 2)));
    port.reset();
    EXPECT_TRUE(received().empty());
}

TEST_F(MessagePortTests, OpenFolderIsTightenedAndALinkRefused)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_EQ(chmod(QFile::encodeName(folder()).constData(), 0755), 0);
    auto open = makePort();
    ASSERT_TRUE(open->start());
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(folder()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    open.reset();

    ASSERT_TRUE(QDir(folder()).removeRecursively());
    const QString target = m_root.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(target));
    // The link leads to an ordinary folder of the same user, so the refusal is due to the link
    // itself.
    ASSERT_TRUE(QFile::link(target, folder()));
    auto linked = makePort();
    EXPECT_FALSE(linked->start());
    EXPECT_TRUE(logs().join(u'\n').contains(QStringLiteral("Refusing message port folder")));
}

TEST_F(MessagePortTests, NameTakenByARunningPortIsRefusedAndAStaleOneReplaced)
{
    auto first = makePort();
    ASSERT_TRUE(first->start());
    auto second = makePort();
    EXPECT_FALSE(second->start());
    EXPECT_TRUE(logs().join(u'\n').contains(QStringLiteral("already in use")));
    EXPECT_TRUE(MessagePortPeer::sendOnce(first->socketPath(), 1, QStringLiteral("still first")));
    ASSERT_TRUE(waitForCount(1));

    // A socket file whose port is gone, as after a crash.
    first.reset();
    // bind() creates the socket file and close() leaves it behind, so the path exists but nobody
    // listens on it. Connecting to such a path is refused, which distinguishes it from the socket
    // of a running port.
    const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(second->socketPath());
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(stale);
    EXPECT_TRUE(second->start());
    EXPECT_TRUE(MessagePortPeer::sendOnce(second->socketPath(), 1, QStringLiteral("second")));
    ASSERT_TRUE(waitForCount(2));
}

TEST_F(MessagePortTests, NameTakenByAPlainFileIsRefused)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    // Gives the folder the owner-only mode first, so that only the file in the way can cause the
    // refusal.
    ASSERT_EQ(chmod(QFile::encodeName(folder()).constData(), 0700), 0);
    QFile file(folder() + QStringLiteral("/org.example.port"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    auto port = makePort();
    EXPECT_FALSE(port->start());
    EXPECT_TRUE(file.exists());
}

class MessagePortNameTests : public MessagePortTests, public ::testing::WithParamInterface<QString>
{};

TEST_P(MessagePortNameTests, UnusableNameIsRefused)
{
    auto port = makePort(GetParam());
    EXPECT_FALSE(port->start());
    EXPECT_FALSE(port->isRunning());
    EXPECT_FALSE(logs().isEmpty());
}

// The names are empty, stand for a folder, or contain a slash and so would point outside the
// folder or below it. The last one, with 120 characters, is longer than the 108 bytes that a Unix
// socket path may have on Linux.
INSTANTIATE_TEST_SUITE_P(Names, MessagePortNameTests,
                         ::testing::Values(QString(), QStringLiteral("."), QStringLiteral(".."),
                                           QStringLiteral("../escape"), QStringLiteral("a/b"), QString(120, u'n')));

TEST_F(MessagePortTests, PeerOfAnotherUserIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to connect as another user";
    auto port = makePort();
    ASSERT_TRUE(port->start());
    // Let the other user reach the socket, so that only the credential check stands.
    ASSERT_EQ(chmod(QFile::encodeName(m_root.path()).constData(), 0711), 0);
    ASSERT_EQ(chmod(QFile::encodeName(folder()).constData(), 0711), 0);
    ASSERT_EQ(chmod(QFile::encodeName(port->socketPath()).constData(), 0666), 0);

    // Path and message are encoded before fork(), because the child of a process with several
    // threads should call only async-signal-safe functions.
    const QByteArray path = QFile::encodeName(port->socketPath());
    const QByteArray message = MessagePortPeer::encodedMessage(1, QByteArray("intruder"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: once setuid() has given up root, the process may no longer change
        // its group.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        const int peer = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        if (::connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            _exit(3);
        // The port may have closed the connection already: no SIGPIPE for that.
        [[maybe_unused]] const auto sent = send(peer, message.constData(), size_t(message.size()), MSG_NOSIGNAL);
        // _exit() skips exit handlers and never returns into the test, so the child does not clean
        // up the parent's temporary folder.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Exit codes 2 and 3 mean that the child could not switch user or connect, and then no refusal
    // would have been tested.
    ASSERT_EQ(WEXITSTATUS(status), 0);

    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return logs().join(u'\n').contains(QStringLiteral("refused a peer of user 65534")); }, 5000));
    ASSERT_TRUE(MessagePortPeer::sendOnce(port->socketPath(), 2, QStringLiteral("owner")));
    ASSERT_TRUE(waitForCount(1));
    // The owner's message was sent after the refusal, so a single entry with id 2 shows that the
    // other user's message was dropped and the port still serves.
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0].messageID, 2);
}

} // namespace
