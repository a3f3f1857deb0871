/*
 * Answers an alert request by opening an Alert window and returning at once; the completion runs
 * later, when the window is answered.
 */
#include "AppKit/AlertWindowResponder.h"

#include "AppKit/Alert.h"

#include <utility>

void AlertWindowResponder::respond(const QString& title, const QString& message, const QStringList& buttons,
                                   Completion completion)
{
    Alert{title, message, buttons}.open(std::move(completion));
}
