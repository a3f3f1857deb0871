#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <thread>

// A local message port: a stream socket "<folder>/<name>" that receives messages from
// processes of the same user, served by one thread of its own. Nothing is ever sent back.
//
// Wire format, repeated for every message; a peer may send any number of messages on one
// connection and may hold several connections at once:
//   bytes 0-3   message id, signed 32-bit two's complement, big-endian (network order)
//   bytes 4-7   length n of the data, unsigned 32-bit, big-endian
//   bytes 8...  n bytes of data (for the add-in: UTF-8 text)
// A length above kMaximumMessageLength ends the connection.
//
// Messages of one connection reach the callback in order, one at a time, on the port thread.
// While the callback is busy, later messages wait in the socket; none is dropped.
class MessagePort
{
public:
    static constexpr std::uint32_t kMaximumMessageLength = 16u * 1024u * 1024u;

    // data is none when a message was cut short: its connection ended, or it announced more
    // than kMaximumMessageLength bytes.
    using MessageCallback = std::function<void(std::int32_t messageID, const std::optional<QByteArray>& data)>;
    using LogCallback = std::function<void(const QString& message)>;

    MessagePort(QString folder, QString name, MessageCallback onMessage, LogCallback log);
    ~MessagePort();
    MessagePort(const MessagePort&) = delete;
    MessagePort& operator=(const MessagePort&) = delete;

    // Makes the socket and starts the port thread. False when the name is taken by a running
    // port, the name or the folder is unusable, or the socket cannot be made.
    bool start();
    // Ends the port thread and removes the socket. Not to be called from the callback.
    void stop();
    bool isRunning() const { return m_thread.joinable(); }

    QString socketPath() const;

    // "$XDG_RUNTIME_DIR/Halcyra" when that variable names a folder, else the user's own
    // temporary folder. Both sides of a port use it.
    static QString defaultFolder();

    // The wire format over the bytes of one connection received so far: hands every complete
    // message at the front of buffer to onMessage, in order, and removes it. False when a
    // message announces more than kMaximumMessageLength bytes: it is logged and reported cut
    // short, the buffer is emptied, and the connection is to end.
    static bool deliverMessages(QByteArray& buffer, const MessageCallback& onMessage, const LogCallback& log);
    // The bytes left when a connection ends: a message whose id has arrived is reported cut short.
    static void deliverUnfinishedMessage(const QByteArray& buffer, const MessageCallback& onMessage);

private:
    bool prepareFolder();
    bool removeStaleSocket(const QByteArray& path);
    void serve();

    QString m_folder;
    QString m_name;
    MessageCallback m_onMessage;
    LogCallback m_log;
    int m_listenSocket = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    std::uint64_t m_socketDevice = 0;
    std::uint64_t m_socketInode = 0;
    std::thread m_thread;
};
