#include "PollingTestFixture.h"

#include <atomic>
#include <thread>

namespace {

using RecordingPollingSessionTest = PollingTestFixture;

// The engine's threads record hook calls while the test reads them.
TEST_F(RecordingPollingSessionTest, ReadsNamesWhileAnotherThreadRecords)
{
    constexpr int kCalls = 2000;
    std::atomic<bool> done = false;
    std::thread recorder([&] {
        for (int i = 0; i < kCalls; ++i)
            session->record(QStringLiteral("hook"));
        done = true;
    });
    while (!done)
        EXPECT_LE(session->count(QStringLiteral("hook")), kCalls);
    recorder.join();
    EXPECT_EQ(session->names().size(), kCalls);
}

} // namespace
