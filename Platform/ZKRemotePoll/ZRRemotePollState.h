#pragma once

// The clicker controller's state. Callers treat listening and polling as remote polling
// running.
enum class ZRRemotePollState {
    none = 0,
    failed = 1,
    listening = 2,
    polling = 3,
};
