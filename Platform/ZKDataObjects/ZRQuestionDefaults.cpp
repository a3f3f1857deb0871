/*
 * Holds one process-wide provider behind a mutex. Readers get their own shared_ptr, so a provider
 * that is replaced meanwhile lives on until its last reader lets go.
 */
#include "ZKDataObjects/ZRQuestionDefaults.h"

#include <mutex>

namespace {

std::mutex& defaultsMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Hands out a reference to the holder itself, so call it only with defaultsMutex() locked.
std::shared_ptr<const ZRQuestionDefaultsProtocol>& installedDefaults()
{
    static std::shared_ptr<const ZRQuestionDefaultsProtocol> defaults = std::make_shared<ZRQuestionDefaults>();
    return defaults;
}

} // namespace

std::shared_ptr<const ZRQuestionDefaultsProtocol> ZRQuestionDefaults::sharedDefaults()
{
    std::lock_guard lock(defaultsMutex());
    return installedDefaults();
}

void ZRQuestionDefaults::setSharedDefaults(std::shared_ptr<const ZRQuestionDefaultsProtocol> defaults)
{
    if (!defaults)
        defaults = std::make_shared<ZRQuestionDefaults>();
    std::lock_guard lock(defaultsMutex());
    installedDefaults() = std::move(defaults);
}
