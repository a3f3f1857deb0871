#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// Storyboards by name. Each library registers the controllers of its storyboards at start-up;
// instantiating a scene nobody registered gives null.
class Storyboard
{
public:
    using Factory = std::function<std::unique_ptr<QObject>()>;

    static Storyboard named(const QString& name);

    const QString& name() const { return m_name; }
    std::unique_ptr<QObject> instantiateInitialController() const;
    std::unique_ptr<QObject> instantiateController(const QString& identifier) const;

    // A later registration of the same scene replaces the earlier one.
    static void registerController(const QString& storyboard, const QString& identifier, const Factory& factory);
    static void setInitialController(const QString& storyboard, const QString& identifier);

private:
    explicit Storyboard(QString name);

    QString m_name;
};

// The controller as T, or null (and the controller deleted) when it is not one.
template <class T>
std::unique_ptr<T> controllerCast(std::unique_ptr<QObject> controller)
{
    if (!qobject_cast<T*>(controller.get()))
        return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(controller.release()));
}

// The named storyboard's initial controller as T, or null.
template <class T>
std::unique_ptr<T> instantiateInitial(const QString& storyboard)
{
    return controllerCast<T>(Storyboard::named(storyboard).instantiateInitialController());
}

// The named storyboard's controller of identifier as T, or null.
template <class T>
std::unique_ptr<T> instantiate(const QString& storyboard, const QString& identifier)
{
    return controllerCast<T>(Storyboard::named(storyboard).instantiateController(identifier));
}
