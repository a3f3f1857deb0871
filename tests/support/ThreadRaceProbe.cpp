#include "Foundation/Dispatch.h"

#include <QCoreApplication>

#include <atomic>
#include <thread>

// Plants one data race in our own code, in a job of the main queue that the application's event
// loop runs, so a test can show that ThreadSanitizer still reports such a race while the
// suppressions for system libraries are in force.
namespace {

int planted = 0;
std::atomic<bool> written = false;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    std::thread writer([] {
        Dispatch::main().async([] {
            // A relaxed flag orders nothing, so the read below races with the write.
            while (!written.load(std::memory_order_relaxed))
                std::this_thread::yield();
            const int seen = planted;
            QCoreApplication::exit(seen == 1 ? 0 : 1);
        });
        planted = 1;
        written.store(true, std::memory_order_relaxed);
    });
    const int result = QCoreApplication::exec();
    writer.join();
    return result;
}
