#pragma once

#include <QString>

#include <utility>

// The name of a notification together with the type of the object it carries (void for none),
// so the centre only posts objects of that type. Reads as its string wherever a QString is
// expected: observer registration, comparison with Notification::name().
template <typename T>
class NotificationName
{
public:
    explicit NotificationName(QString name)
        : m_name(std::move(name))
    {
    }

    operator const QString&() const { return m_name; }

private:
    QString m_name;
};
