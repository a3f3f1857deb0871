#pragma once

#include <functional>

// Turns SIGTERM and SIGINT, the system's quit requests, into a call of handler on the main
// thread. Call once, on the main thread, after the application object exists.
void forwardTerminationSignals(std::function<void()> handler);
