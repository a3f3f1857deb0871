#pragma once

// Why the end-session prompt was asked for.
enum class ZREndMobileResponsesAction {
    endSession = 0,
    quit = 1,
    endFreestand = 2,
    signOut = 3,
};
