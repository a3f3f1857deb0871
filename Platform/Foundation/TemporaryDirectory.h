#pragma once

#include <QString>

// The user's own temporary folder: "Halcyra-<uid>" in the system's temporary folder, made
// owner-only on every call. When that name is taken by a link or by another user, a new
// owner-only folder with a random suffix is made once and used for the rest of the process.
QString temporaryDirectory();

// The same inside base (tests pass a folder of their own).
QString temporaryDirectory(const QString& base);
