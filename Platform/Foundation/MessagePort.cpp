/*
 * Serves a named Unix socket that takes framed messages from processes of the same user and hands
 * them to a callback. start() checks the name and path, clears a dead socket file, binds, listens
 * and starts the thread; stop() wakes that thread through a pipe, joins it and removes the socket
 * file. serve() polls the pipe, the listening socket and the peers in one loop and gathers each
 * peer's bytes until deliverMessages() can cut whole messages from them. The message callback
 * therefore runs on the serving thread.
 */
#include "Foundation/MessagePort.h"

#include "Foundation/AcceptBackoff.h"
#include "Foundation/PrivateDirectory.h"
#include "Foundation/TemporaryDirectory.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A message starts with a 4-byte ID and a 4-byte body length, both big-endian; the length does not
// count these 8 bytes.
constexpr size_t kHeaderLength = 8;
constexpr size_t kReadChunk = 64 * 1024;

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

std::uint32_t readBigEndian32(const char* bytes)
{
    // Unsigned bytes keep a value such as 0xFF from being sign-extended before the shift; the
    // bytes 00 00 01 02 give 258.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) | std::uint32_t(b[3]);
}

bool fillAddress(const QByteArray& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The path must leave at least one byte of the array free, because the zero from memset ends
    // it.
    if (static_cast<size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

bool isUsableName(const QString& name)
{
    // A slash would lead out of the folder, and a zero character would cut the path short in the
    // system calls.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar(0));
}

// One accepted peer and the bytes of its message not yet complete.
struct Connection {
    int socket = -1;
    QByteArray buffer;
};

} // namespace

MessagePort::MessagePort(QString folder, QString name, MessageCallback onMessage, LogCallback log)
    : m_folder(std::move(folder))
    , m_name(std::move(name))
    , m_onMessage(std::move(onMessage))
    , m_log(std::move(log))
{
}

MessagePort::~MessagePort()
{
    stop();
}

QString MessagePort::socketPath() const
{
    return m_folder + u'/' + m_name;
}

QString MessagePort::defaultFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A runtime directory that is relative or does not exist is passed over for the temporary
    // directory.
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QDir(runtime).exists())
        return runtime + QStringLiteral("/Halcyra");
    return temporaryDirectory();
}

bool MessagePort::prepareFolder()
{
    if (makePrivateDirectory(m_folder))
        return true;
    m_log(QStringLiteral("Refusing message port folder %1: not an owner-only folder of this user").arg(m_folder));
    return false;
}

// A socket file left by a port that no longer runs is removed; a live port keeps its name.
bool MessagePort::removeStaleSocket(const QByteArray& path)
{
    struct stat info {};
    // lstat does not follow a symbolic link, so a link under this name is refused below as no
    // socket. Finding nothing there is success.
    if (lstat(path.constData(), &info) != 0)
        return errno == ENOENT;
    if (!S_ISSOCK(info.st_mode)) {
        m_log(QStringLiteral("Message port name %1 is taken by a file that is no socket").arg(socketPath()));
        return false;
    }
    sockaddr_un address{};
    // The result can be ignored, since start() has already checked that the same path fits.
    fillAddress(path, address);
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    // A connect that succeeds means a process still listens there.
    const bool live = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    if (live) {
        m_log(QStringLiteral("Message port %1 is already in use").arg(socketPath()));
        return false;
    }
    // ENOENT means the file went away after the lstat, which serves as well.
    return unlink(path.constData()) == 0 || errno == ENOENT;
}

bool MessagePort::start()
{
    if (isRunning())
        return true;
    if (!isUsableName(m_name)) {
        m_log(QStringLiteral("Unusable message port name \"%1\"").arg(m_name));
        return false;
    }
    const QByteArray path = QFile::encodeName(socketPath());
    sockaddr_un address{};
    if (!fillAddress(path, address)) {
        m_log(QStringLiteral("Message port path %1 is too long").arg(socketPath()));
        return false;
    }
    if (!prepareFolder() || !removeStaleSocket(path))
        return false;

    // Non-blocking, so that acceptPeers() can drain the waiting peers and return instead of
    // blocking the loop.
    m_listenSocket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_listenSocket < 0) {
        m_log(QStringLiteral("Cannot create message port socket: %1").arg(errorText(errno)));
        return false;
    }
    struct stat info {};
    // The mode is set before listen(), so no peer can connect while the file still has wider
    // permissions. The lstat records which file this port made, for stop() to compare.
    if (bind(m_listenSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || chmod(path.constData(), 0600) != 0 || lstat(path.constData(), &info) != 0
        || listen(m_listenSocket, SOMAXCONN) != 0) {
        // Saved first, because the calls that follow may overwrite errno.
        const int error = errno;
        m_log(QStringLiteral("Cannot open message port %1: %2").arg(socketPath(), errorText(error)));
        close(m_listenSocket);
        m_listenSocket = -1;
        return false;
    }
    m_socketDevice = info.st_dev;
    m_socketInode = info.st_ino;

    int wake[2];
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_log(QStringLiteral("Cannot start message port thread: %1").arg(errorText(errno)));
        close(m_listenSocket);
        m_listenSocket = -1;
        unlink(path.constData());
        return false;
    }
    m_wakeRead = wake[0];
    m_wakeWrite = wake[1];
    // Started last: the thread reads the sockets and the pipe without a lock, so they must be set
    // before it runs.
    m_thread = std::thread([this] { serve(); });
    return true;
}

// Must not be called from the message callback, since the serving thread cannot join itself.
void MessagePort::stop()
{
    if (!isRunning())
        return;
    // The value is never read; a readable pipe is signal enough.
    const char byte = 0;
    while (write(m_wakeWrite, &byte, 1) < 0 && errno == EINTR) {}
    // The join comes before the closes, or the thread could poll a descriptor number already
    // reused for something else.
    m_thread.join();
    close(m_wakeRead);
    close(m_wakeWrite);
    close(m_listenSocket);
    m_wakeRead = m_wakeWrite = m_listenSocket = -1;

    // Only our own socket file is removed, not one a later port made under the same name.
    const QByteArray path = QFile::encodeName(socketPath());
    // Device and inode together identify the file, whatever its name.
    struct stat info {};
    if (lstat(path.constData(), &info) == 0 && info.st_dev == m_socketDevice && info.st_ino == m_socketInode)
        unlink(path.constData());
}

// Delivers the whole messages at the front of the buffer and keeps the rest for the next read.
// With 30 bytes and two 4-byte bodies, offset goes to 12 and 24, and the last 6 bytes stay, too
// few for a header.
bool MessagePort::deliverMessages(QByteArray& buffer, const MessageCallback& onMessage, const LogCallback& log)
{
    qsizetype offset = 0;
    while (buffer.size() - offset >= static_cast<qsizetype>(kHeaderLength)) {
        const char* header = buffer.constData() + offset;
        const auto messageID = static_cast<std::int32_t>(readBigEndian32(header));
        const std::uint32_t length = readBigEndian32(header + 4);
        // Checked before the body has arrived, so an oversized message is never gathered in
        // memory.
        if (length > kMaximumMessageLength) {
            log(QStringLiteral("Message port message %1 announces %2 bytes, more than %3; connection closed")
                    .arg(messageID)
                    .arg(length)
                    .arg(kMaximumMessageLength));
            onMessage(messageID, std::nullopt);
            // Emptied so that endConnection() does not report the same message a second time as
            // unfinished.
            buffer.clear();
            return false;
        }
        if (buffer.size() - offset - static_cast<qsizetype>(kHeaderLength) < static_cast<qsizetype>(length))
            break;
        onMessage(messageID, buffer.mid(offset + static_cast<qsizetype>(kHeaderLength), length));
        offset += static_cast<qsizetype>(kHeaderLength + length);
    }
    buffer.remove(0, offset);
    return true;
}

// Reports a message cut off by the end of its connection, with its ID and no body. The buffer
// starts at a header here, and with fewer than 4 bytes there is no ID to report.
void MessagePort::deliverUnfinishedMessage(const QByteArray& buffer, const MessageCallback& onMessage)
{
    if (buffer.size() >= static_cast<qsizetype>(sizeof(std::int32_t)))
        onMessage(static_cast<std::int32_t>(readBigEndian32(buffer.constData())), std::nullopt);
}

void MessagePort::serve()
{
    std::vector<Connection> connections;
    std::vector<pollfd> polled;
    std::vector<char> chunk(kReadChunk);

    // The buffer is reported before the erase, which would leave the connection reference pointing
    // at another element or none.
    const auto endConnection = [&](size_t index) {
        const Connection& connection = connections[index];
        deliverUnfinishedMessage(connection.buffer, m_onMessage);
        close(connection.socket);
        connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(index));
    };

    // After a failed accept (too many open files, say) the listening socket rests for a while;
    // polling it at once would find it ready again and spin.
    AcceptBackoff acceptBackoff;
    // The epoch while accepting; otherwise the time the listening socket is polled again.
    std::chrono::steady_clock::time_point acceptResumes{};
    const auto acceptResting = [&] { return acceptResumes != std::chrono::steady_clock::time_point{}; };

    const auto acceptPeers = [&] {
        for (;;) {
            const int peer = accept4(m_listenSocket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (peer < 0) {
                const int error = errno;
                // An interrupted call or a peer that gave up while waiting says nothing about the
                // listening socket, so the next peer is tried.
                if (error == EINTR || error == ECONNABORTED)
                    continue;
                if (error == EAGAIN || error == EWOULDBLOCK) {
                    acceptBackoff.recovered();
                    return;
                }
                const AcceptBackoff::Pause pause = acceptBackoff.failed();
                if (pause.startsBurst)
                    m_log(QStringLiteral("Message port accept failed: %1").arg(errorText(error)));
                // Makes acceptResting() true, which takes the listening socket out of the poll
                // while connected peers are still served.
                acceptResumes = std::chrono::steady_clock::now() + pause.duration;
                return;
            }
            acceptBackoff.recovered();
            ucred credentials{};
            socklen_t size = sizeof credentials;
            // The kernel supplies these credentials, so they do not depend on anything the peer
            // sends.
            if (getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || credentials.uid != geteuid()) {
                m_log(QStringLiteral("Message port refused a peer of user %1 (process %2)")
                          .arg(credentials.uid)
                          .arg(credentials.pid));
                close(peer);
                continue;
            }
            connections.push_back({peer, {}});
        }
    };

    for (;;) {
        // Waits without limit unless a rest is running. The rest is rounded up, so 0.4 ms left
        // becomes 1 ms and not a string of polls with time-out 0.
        int timeout = -1;
        if (acceptResting()) {
            const auto now = std::chrono::steady_clock::now();
            if (now >= acceptResumes)
                acceptResumes = {};
            else
                timeout = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(acceptResumes - now).count());
        }
        polled.clear();
        polled.push_back({m_wakeRead, POLLIN, 0});
        // A negative descriptor is skipped by poll, so the indices stay.
        polled.push_back({acceptResting() ? -1 : m_listenSocket, POLLIN, 0});
        for (const Connection& connection : connections)
            polled.push_back({connection.socket, POLLIN, 0});

        if (poll(polled.data(), polled.size(), timeout) < 0) {
            if (errno == EINTR)
                continue;
            m_log(QStringLiteral("Message port stopped: %1").arg(errorText(errno)));
            break;
        }
        // Tested before the peers, so data that is ready in the same round as a stop is not read.
        if (polled[0].revents != 0)
            break;

        // One read per ready peer and round, so that a busy peer cannot starve the others.
        std::vector<size_t> ended;
        // Entry i + 2 belongs to connection i only while the list is unchanged since the poll, so
        // ended peers are erased and new ones added after this loop.
        for (size_t i = 0; i < connections.size(); ++i) {
            if (polled[i + 2].revents == 0)
                continue;
            Connection& connection = connections[i];
            ssize_t count;
            do
                count = read(connection.socket, chunk.data(), chunk.size());
            while (count < 0 && errno == EINTR);
            // Zero bytes mean that the peer closed its end; EAGAIN just leaves the connection for
            // a later round.
            if (count > 0) {
                connection.buffer.append(chunk.data(), count);
                if (!deliverMessages(connection.buffer, m_onMessage, m_log))
                    ended.push_back(i);
            } else if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                ended.push_back(i);
            }
        }
        // From the highest index down, so an erase does not shift those still to come: with 1 and
        // 3 ended, 3 goes first.
        for (auto index = ended.rbegin(); index != ended.rend(); ++index)
            endConnection(*index);
        if (polled[1].revents != 0)
            acceptPeers();
    }

    // On this way out the connections are closed without a report of their unfinished messages.
    for (const Connection& connection : connections)
        close(connection.socket);
}
