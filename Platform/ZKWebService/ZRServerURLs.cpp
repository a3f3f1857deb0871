/*
 * Holds one process-wide region behind a mutex and serves addresses from it, falling back to a
 * built-in default. Each getter takes its own copy of the region, so two successive calls can see
 * different regions if another thread sets one between them.
 */
#include "ZKWebService/ZRServerURLs.h"

#include <mutex>

namespace {

std::mutex regionMutex;
std::optional<ZRRegion> region;

// Takes the lock itself, so it must not be called with regionMutex held: the mutex is not
// recursive. Returning a copy keeps the result valid after the lock is released.
ZRRegion effectiveRegion()
{
    std::lock_guard lock(regionMutex);
    return region.value_or(ZRServerURLs::defaultRegion());
}

} // namespace

std::optional<ZRRegion> ZRServerURLs::currentRegion()
{
    std::lock_guard lock(regionMutex);
    return region;
}

void ZRServerURLs::setCurrentRegion(std::optional<ZRRegion> newRegion)
{
    std::lock_guard lock(regionMutex);
    // Passing no region brings the default back.
    region = std::move(newRegion);
}

const ZRRegion& ZRServerURLs::defaultRegion()
{
    // The feedback and support addresses are not listed here, so they take the initialisers of
    // ZRRegion.
    static const ZRRegion defaults{
        QStringLiteral("us"),
        QStringLiteral("United States"),
        QStringLiteral("https://instructor.halcyra.example/"),
        QStringLiteral("https://content.halcyra.example/"),
        QStringLiteral("https://go.halcyra.example"),
        QStringLiteral("join.halcyra.example"),
    };
    return defaults;
}

QString ZRServerURLs::instructorServerURL()
{
    return effectiveRegion().instructorServerUrl;
}

QString ZRServerURLs::pollingDomain()
{
    return effectiveRegion().pollingDomain;
}

QString ZRServerURLs::shortCutServer()
{
    return effectiveRegion().shortCutServer;
}

QString ZRServerURLs::feedbackBoardURL()
{
    return effectiveRegion().feedbackBoardUrl;
}

QString ZRServerURLs::supportPageURL()
{
    return effectiveRegion().supportPageUrl;
}
