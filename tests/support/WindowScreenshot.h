#pragma once

#include <QString>

class QWidget;

// Writes a picture of window to the build tree's "screenshots" folder as name + ".png", for a
// person to look at (name may start with a subfolder); answers whether it was written.
bool saveWindowScreenshot(QWidget& window, const QString& name);
