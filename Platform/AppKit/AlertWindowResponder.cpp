#include "AppKit/AlertWindowResponder.h"

#include "AppKit/Alert.h"

int AlertWindowResponder::respond(const QString& title, const QString& message, const QStringList& buttons)
{
    return Alert{title, message, buttons}.runModal();
}
