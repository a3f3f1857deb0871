#pragma once

// A loopback TCP port that no program listens on at the moment of the call.
int freePort();
