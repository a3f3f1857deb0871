#pragma once

#include <QString>

// Makes path a folder only its owner can use (0700). The parent must exist. An existing folder
// of this user is tightened to 0700; false when path is a link, not a folder, another user's,
// or cannot be made.
bool makePrivateDirectory(const QString& path);

// The same for path and every folder missing on the way to it, each made 0700 from the start;
// folders that exist already on the way are left as they are.
bool makePrivateDirectories(const QString& path);
