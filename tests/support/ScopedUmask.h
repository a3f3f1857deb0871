#pragma once

#include <sys/stat.h>

// Sets the process's file-creation mask for a scope (022 gives the usual 0755 and 0644).
class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask = 022)
        : m_previous(::umask(mask))
    {
    }
    ~ScopedUmask() { ::umask(m_previous); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_previous;
};
