/*
 * Lowers the soft descriptor limit to just above what is open, then opens /dev/null until that
 * fails, keeping the descriptors to free later.
 */
#include "support/DescriptorExhaustion.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// Room above the descriptors already open, taken up at once below.
constexpr rlim_t kHeadroom = 32;

int highestOpenDescriptor()
{
    int highest = -1;
    for (int fd = 0; fd < 65536; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1)
            highest = fd;
    }
    return highest;
}

} // namespace

DescriptorExhaustion::DescriptorExhaustion()
{
    if (::getrlimit(RLIMIT_NOFILE, &m_original) != 0)
        return;
    rlimit lowered = m_original;
    // The limit is one more than the highest allowed number: with 9 as the highest open descriptor
    // it becomes 9 + 1 + 32 = 42, so 41 is the last usable one.
    lowered.rlim_cur = static_cast<rlim_t>(highestOpenDescriptor() + 1) + kHeadroom;
    if (lowered.rlim_cur > m_original.rlim_cur || ::setrlimit(RLIMIT_NOFILE, &lowered) != 0)
        return;
    m_lowered = true;
    for (;;) {
        const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            break;
        m_taken.push_back(fd);
    }
}

DescriptorExhaustion::~DescriptorExhaustion()
{
    freeAll();
    if (m_lowered)
        ::setrlimit(RLIMIT_NOFILE, &m_original);
}

void DescriptorExhaustion::freeOne()
{
    if (m_taken.empty())
        return;
    ::close(m_taken.back());
    m_taken.pop_back();
}

void DescriptorExhaustion::freeAll()
{
    while (!m_taken.empty())
        freeOne();
}
