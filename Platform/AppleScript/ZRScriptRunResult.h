#pragma once

#include <QByteArray>

// What one run of the script runner gave back.
struct ZRScriptRunResult {
    // False when the runner program could not be started at all.
    bool launched = false;
    // The program's exit code; -1 when it did not exit normally, was ended at the time-out or
    // was not launched.
    int exitStatus = -1;
    QByteArray standardOutput;

    bool succeeded() const { return launched && exitStatus == 0; }
};
