#pragma once

#include <QString>

// Copies source to destination inside a folder that only this user can use: the copy is
// written to a new file beside the destination and then renamed over it, so a link at the
// destination is replaced, never followed. False, with nothing left behind, on any failure.
bool copyFileReplacing(const QString& source, const QString& destination);
