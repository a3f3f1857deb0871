#pragma once

#include <QObject>
#include <QPointer>

// A delegate held weakly: it reads as null once the object behind it is destroyed. The delegate
// is a QObject that implements Protocol.
template <class Protocol>
class WeakDelegate
{
public:
    WeakDelegate() = default;

    template <class Object>
    void set(Object* object)
    {
        m_object = object;
        m_delegate = object;
    }
    void clear()
    {
        m_object = nullptr;
        m_delegate = nullptr;
    }

    // The delegate, or null when none was set or it is gone.
    Protocol* get() const { return m_object ? m_delegate : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    Protocol* operator->() const { return get(); }

private:
    QPointer<QObject> m_object;
    Protocol* m_delegate = nullptr;
};
