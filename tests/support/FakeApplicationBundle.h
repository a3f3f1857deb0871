#pragma once

#include <QString>

// Writes an application bundle folder with an XML Info.plist, as a stand-in installed
// application. Returns false when the folder or file cannot be written.
bool writeFakeApplicationBundle(const QString& bundlePath, const QString& bundleIdentifier, const QString& name,
                                const QString& version);
