/*
 * Chooses a participant's display name; trimming removes the joining space when a name part is
 * empty.
 */
#include "ZKWebService/ZRVelaParticipant.h"

QString ZRVelaParticipant::displayName() const
{
    QString name = (firstName + u' ' + lastName).trimmed();
    if (!name.isEmpty())
        return name;
    if (!email.isEmpty())
        return email;
    return clickerId.value_or(QString());
}
