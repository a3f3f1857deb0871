/*
 * Builds a notification by moving its name, object and user info into place.
 */
#include "Foundation/Notification.h"

#include <utility>

Notification::Notification(QString name, std::any object, QVariantMap userInfo)
    : m_name(std::move(name))
    , m_object(std::move(object))
    , m_userInfo(std::move(userInfo))
{
}
