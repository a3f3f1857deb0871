#pragma once

#include "Foundation/NotificationName.h"

#include <QString>
#include <QVariantMap>

#include <any>

// One posted notification: a name, an optional object held by value and a user-info map.
class Notification
{
public:
    Notification(QString name, std::any object = {}, QVariantMap userInfo = {});

    const QString& name() const { return m_name; }
    const QVariantMap& userInfo() const { return m_userInfo; }
    const std::any& rawObject() const { return m_object; }

    // The object when it holds a T, else null: observers ignore objects of another type.
    template <typename T>
    const T* object() const
    {
        return std::any_cast<T>(&m_object);
    }

    // The object when this is a notification of name and holds the name's type, else null.
    template <typename T>
    const T* object(const NotificationName<T>& name) const
    {
        return m_name == name ? object<T>() : nullptr;
    }

private:
    QString m_name;
    std::any m_object;
    QVariantMap m_userInfo;
};
