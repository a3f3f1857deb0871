#pragma once

#include <vector>

#include <sys/resource.h>

// Uses up every file descriptor the process may open, under a lowered soft RLIMIT_NOFILE, so
// that the next accept, socket or open fails with EMFILE. The destructor frees them and puts the
// limit back.
class DescriptorExhaustion
{
public:
    DescriptorExhaustion();
    ~DescriptorExhaustion();
    DescriptorExhaustion(const DescriptorExhaustion&) = delete;
    DescriptorExhaustion& operator=(const DescriptorExhaustion&) = delete;

    // False when the limit could not be lowered or nothing was taken.
    bool isExhausted() const { return m_lowered && !m_taken.empty(); }
    // Frees one descriptor for the caller's next open.
    void freeOne();
    void freeAll();

private:
    rlimit m_original{};
    bool m_lowered = false;
    std::vector<int> m_taken;
};
