// The add-in channel's throughput: the frame parser over 1 MiB of typical frames beside a plain
// memchr scan of the same bytes, and the socket server's messages per second for 10,000
// one-frame connections from one client thread beside a plain Asio server that accepts, reads
// once and closes. After the table the program prints both ratios, the figures to read.
#include "BenchmarkRatioReporter.h"
#include "PowerPoint Setup/ZRPowerPointSocketMessageDataParser.h"
#include "PowerPoint Setup/ZRPowerPointSocketServer.h"
#include "ZKDataObjects/ZRStringFunctions.h"

#include <asio/buffer.hpp>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/strand.hpp>
#include <asio/write.hpp>
#include <benchmark/benchmark.h>

#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr qsizetype kStreamSize = 1024 * 1024;
// The parser gets the stream in pieces of this size: 1,048,576 / 65,536 makes 16 calls per pass.
constexpr qsizetype kReadSize = 64 * 1024;

// Wraps the UTF-8 text in the bytes 0x02 and 0x03, so "4_" becomes 02 34 5F 03.
QByteArray frame(const QString& text)
{
    return '\x02' + text.toUtf8() + '\x03';
}

// Slide selections, slide contents and theme colours, as a presentation's refresh sends them.
QByteArray typicalFrames()
{
    const QString separator = QStringLiteral("|*#*|");
    const QString guid = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    const QByteArray slideInfo =
        frame(QStringLiteral("1_RefreshTaskPane") + separator + QStringLiteral("4") + separator + guid + separator
              + QStringLiteral("MultiChoiceSlide") + separator + QStringLiteral("0"));
    QStringList slideFields = {
        QStringLiteral("MultiChoiceSlide"),
        guid,
        powerPointEncodedString(QStringLiteral("Which of these \"planets\" has the most moons?")),
        powerPointEncodedString(QStringLiteral("Jupiter\rSaturn\rUranus\rNeptune")),
        powerPointEncodedString(
            QStringLiteral("<questionList><question type=\"MULTIPLE_CHOICE\"><text>Which planet</text>"
                           "<answer>Jupiter</answer><answer>Saturn</answer></question></questionList>")),
        powerPointEncodedString(
            QStringLiteral("{\"slideOptions\":{\"countdown\":30,\"showResults\":\"AFTER_POLLING\"}}")),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("1"),
        QStringLiteral("True"),
        QStringLiteral("30"),
        QStringLiteral("1"),
        QStringLiteral("False"),
        QStringLiteral("False"),
        QStringLiteral("True"),
        QStringLiteral("False"),
        QStringLiteral("False"),
        QStringLiteral("False"),
        QStringLiteral("SCHEME"),
        QString(),
        QStringLiteral("left=40&top=150&width=600&height=300&bars=10,70,130,190"),
        QStringLiteral("left=36&top=120&width=400&height=220")};
    const QByteArray slideData = frame(QStringLiteral("2_") + slideFields.join(separator));
    const QByteArray themeColors =
        frame(QStringLiteral("4_Initialize|*#*|4485828|*#*|3243501|*#*|10855845|*#*|49407|*#*|"
                             "12874308|*#*|4697456|*#*|16247773|*#*|9917743|*#*|6968388|*#*|0"));
    // Whole rounds of four frames are added until the size reaches 1 MiB, then the surplus is cut
    // off, so the stream can end in the middle of a frame.
    QByteArray stream;
    while (stream.size() < kStreamSize)
        stream += slideInfo + slideData + slideData + themeColors;
    stream.truncate(kStreamSize);
    return stream;
}

// Built on the first call and kept, so both benchmarks read the same bytes. They call it before
// their loops, which keeps the building out of the timing.
const QByteArray& stream()
{
    static const QByteArray bytes = typicalFrames();
    return bytes;
}

void parserThroughput(benchmark::State& state)
{
    const QByteArrayView bytes = stream();
    for (auto _ : state) {
        // A new parser for each pass, so that a frame cut off at the end of the stream cannot run
        // into the start of the next pass.
        ZRPowerPointSocketMessageDataParser parser;
        std::size_t frames = 0;
        // Pieces are cut without regard to frames, so the parser also has to join frames that span
        // two calls. The minimum only matters if the stream size stops being a multiple of the
        // read size.
        for (qsizetype offset = 0; offset < bytes.size(); offset += kReadSize)
            parser.processData(bytes.sliced(offset, std::min(kReadSize, bytes.size() - offset)),
                               [&frames](QByteArrayView) { ++frames; });
        // Makes the count an observable result, so the optimiser cannot drop the work that led to
        // it.
        benchmark::DoNotOptimize(frames);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(parserThroughput)->Name("Parser/1MiB");

// The yardstick for the parser: it finds the end bytes in the same stream but neither joins pieces
// nor hands out frames.
void memchrScan(benchmark::State& state)
{
    const QByteArray& bytes = stream();
    for (auto _ : state) {
        std::size_t frames = 0;
        const char* position = bytes.constData();
        const char* const end = position + bytes.size();
        while (const void* found = std::memchr(position, ZRPowerPointSocketMessageDataParser::kFrameEnd,
                                               static_cast<std::size_t>(end - position))) {
            ++frames;
            // Continues one past the hit. If the hit was the last byte, the remaining length is 0,
            // memchr returns null and the loop ends.
            position = static_cast<const char*>(found) + 1;
        }
        benchmark::DoNotOptimize(frames);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(memchrScan)->Name("Memchr/1MiB");

class SilentLogger final : public ZRLoggerProtocol
{
public:
    bool setup(const QString&, const QString&, const QString&) override { return true; }
    void log(const QString&, const QString&, ZRLogLevel) override {}
};

// Counts messages and ignores their content. The client thread reads the count while the server
// delivers, hence the atomic; relaxed order is enough because no other data depends on it.
class CountingDelegate final : public ZRPowerPointSocketServerDelegate
{
public:
    void handleMessage(long long, const QString&) override { m_count.fetch_add(1, std::memory_order_relaxed); }
    long long count() const { return m_count.load(std::memory_order_relaxed); }

private:
    std::atomic<long long> m_count{0};
};

constexpr int kConnections = 10000;

QByteArray oneFrameMessage()
{
    // Must stay a single frame, as the wait in sendOneFrameConnections expects one count per
    // connection.
    return frame(
        QStringLiteral("1_RefreshTaskPane|*#*|4|*#*|0123456789ABCDEF0123456789ABCDEF|*#*|MultiChoiceSlide|*#*|0"));
}

// Opens kConnections connections to port one after the other, writing one frame on each, and
// waits until received() has counted them all.
template <typename Received>
void sendOneFrameConnections(benchmark::State& state, int port, Received received)
{
    const asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port));
    // Never run: connect and write below are blocking calls and need the context only to create
    // sockets.
    asio::io_context client;
    const QByteArray message = oneFrameMessage();
    for (auto _ : state) {
        // Relative to the present count, so earlier messages do no harm: starting from 10,000, the
        // target is 20,000.
        const long long target = received() + kConnections;
        for (int index = 0; index < kConnections; ++index) {
            // Closed at the end of each pass of this loop, so the client holds one connection at a
            // time.
            asio::ip::tcp::socket socket(client);
            std::error_code error;
            socket.connect(endpoint, error);
            if (!error)
                asio::write(socket, asio::buffer(message.constData(), static_cast<std::size_t>(message.size())), error);
            // Leaves at once, because with one message missing the count would not reach the
            // target and the wait below would not end.
            if (error) {
                state.SkipWithError("a connection failed");
                return;
            }
        }
        // Part of the measured time, so the figure covers handling the messages and not just
        // sending them.
        while (received() < target)
            std::this_thread::yield();
    }
    state.SetItemsProcessed(state.iterations() * kConnections);
}

void serverMessagesPerSecond(benchmark::State& state)
{
    SilentLogger logger;
    auto delegate = std::make_shared<CountingDelegate>();
    ZRPowerPointSocketServer server(logger);
    // Set before the start, so the delegate is in place when the first message comes in.
    server.setDelegate(delegate);
    // Port 0 lets the system choose a free one, which is why the client asks for listeningPort().
    if (!server.startServer(0)) {
        state.SkipWithError("the server did not start");
        return;
    }
    sendOneFrameConnections(state, server.listeningPort(), [&delegate] { return delegate->count(); });
}
// One iteration already makes 10,000 connections. Wall-clock time is used because the server's
// work happens on other threads, which the CPU time of the calling thread leaves out.
BENCHMARK(serverMessagesPerSecond)
    ->Name("Server/10000OneFrameConnections")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The least a listener can do: the same pool of threads, a strand per connection, one read of
// a buffer of the same size, a count, a close.
class PlainAsioServer
{
public:
    PlainAsioServer()
        : m_acceptor(m_context, {asio::ip::address_v4::loopback(), 0})
    {
        // Queued before the threads start, since run() returns at once when the context has no
        // work.
        accept();
        for (int index = 0; index < ZRPowerPointSocketServer::kThreadCount; ++index)
            m_threads.emplace_back([this] { m_context.run(); });
    }
    // An accept is normally pending, so run() would not return without the stop. The threads must
    // be joined before the members go, both because they use them and because destroying a
    // joinable std::thread ends the program.
    ~PlainAsioServer()
    {
        m_context.stop();
        for (std::thread& thread : m_threads)
            thread.join();
    }
    PlainAsioServer(const PlainAsioServer&) = delete;
    PlainAsioServer& operator=(const PlainAsioServer&) = delete;

    int port() const { return m_acceptor.local_endpoint().port(); }
    long long count() const { return m_count.load(std::memory_order_relaxed); }

private:
    // Keeps socket and buffer together; the read handler holds a shared_ptr to it, so both live
    // until the read has completed.
    struct Connection {
        explicit Connection(asio::ip::tcp::socket accepted)
            : socket(std::move(accepted))
        {
        }
        asio::ip::tcp::socket socket;
        // Left uninitialised, which saves clearing 64 KiB for each connection.
        std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(64 * 1024);
    };

    void accept()
    {
        m_acceptor.async_accept(
            asio::make_strand(m_context), [this](const std::error_code& error, asio::ip::tcp::socket socket) {
                // Asks for the next connection first, and also after an error, so one failed
                // accept does not stop the listening.
                accept();
                if (error)
                    return;
                auto connection = std::make_shared<Connection>(std::move(socket));
                connection->socket.async_read_some(asio::buffer(connection->buffer.get(), 64 * 1024),
                                                   [this, connection](const std::error_code& readError, std::size_t) {
                                                       // A connection that closes without sending anything
                                                       // ends in an error here and is not counted.
                                                       if (!readError)
                                                           m_count.fetch_add(1, std::memory_order_relaxed);
                                                       // The overload with an error code keeps a failed
                                                       // close from throwing out of a pool thread.
                                                       std::error_code ignored;
                                                       connection->socket.close(ignored);
                                                   });
            });
    }

    // Declared first because the acceptor is constructed from it and must be destroyed before it.
    asio::io_context m_context;
    asio::ip::tcp::acceptor m_acceptor;
    std::atomic<long long> m_count{0};
    std::vector<std::thread> m_threads;
};

void plainAsioMessagesPerSecond(benchmark::State& state)
{
    PlainAsioServer server;
    sendOneFrameConnections(state, server.port(), [&server] { return server.count(); });
}
BENCHMARK(plainAsioMessagesPerSecond)
    ->Name("PlainAsio/10000OneFrameConnections")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Removes the flags the library knows from argv; whatever is left over is reported and ends
    // the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchmarkRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Looks the results up by the names given with Name() above, so a renamed benchmark has to be
    // renamed here too.
    reporter.printRatio(std::cout, "Parser", "Parser/1MiB", "Memchr/1MiB", 0.5);
    reporter.printRatio(std::cout, "Server", "Server/10000OneFrameConnections", "PlainAsio/10000OneFrameConnections",
                        0.95);
    return 0;
}
