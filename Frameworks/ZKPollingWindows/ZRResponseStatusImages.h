#pragma once

#include <QImage>
#include <QString>

// The status images of the responses window, drawn at any device pixel ratio: "correct_response"
// (a check on green), "incorrect_response" (a cross on red) and "no_response" (a dash on grey).
class ZRResponseStatusImages
{
public:
    static constexpr int kSide = 20;

    // A null image for any other name.
    static QImage named(const QString& name, qreal devicePixelRatio = 1.0);
};
