#pragma once

#include <QImage>
#include <QString>

// Saves a picture as "<name>.png" in the "chart-examples" folder beside the test program, on
// white so that it can be looked at in any viewer.
void saveChartExample(const QImage& image, const QString& name);
