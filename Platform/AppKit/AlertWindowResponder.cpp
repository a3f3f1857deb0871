#include "AlertWindowResponder.h"

#include "Alert.h"

int AlertWindowResponder::respond(const QString& title, const QString& message, const QStringList& buttons)
{
    return Alert{title, message, buttons}.runModal();
}
