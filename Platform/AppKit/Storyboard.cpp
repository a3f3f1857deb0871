/*
 * Keeps a process-wide table from storyboard and scene names to factories, and builds controllers
 * from it on demand. A Storyboard object holds just a name, so it can be made before its scenes
 * are registered; the lookup happens at instantiation. One mutex guards the whole table.
 */
#include "AppKit/Storyboard.h"

#include <QHash>

#include <mutex>

namespace {

struct Scenes {
    QString initialIdentifier;
    QHash<QString, Storyboard::Factory> factories;
};

struct Registry {
    std::mutex mutex;
    QHash<QString, Scenes> storyboards;
};

Registry& registry()
{
    // Built on the first call, so registrations from static initialisers work in whatever order
    // those run.
    static Registry instance;
    return instance;
}

// Returns a copy, so the caller can run it unlocked even if a later registration replaces the
// entry.
Storyboard::Factory factory(const QString& storyboard, const QString& identifier)
{
    Registry& scenes = registry();
    const std::lock_guard lock(scenes.mutex);
    const auto found = scenes.storyboards.constFind(storyboard);
    if (found == scenes.storyboards.cend())
        return {};
    return found->factories.value(identifier);
}

QString initialIdentifier(const QString& storyboard)
{
    Registry& scenes = registry();
    const std::lock_guard lock(scenes.mutex);
    // An unknown storyboard yields a default Scenes, whose empty identifier becomes a null
    // controller in instantiateInitialController().
    return scenes.storyboards.value(storyboard).initialIdentifier;
}

} // namespace

Storyboard::Storyboard(QString name)
    : m_name(std::move(name))
{
}

Storyboard Storyboard::named(const QString& name)
{
    return Storyboard(name);
}

std::unique_ptr<QObject> Storyboard::instantiateInitialController() const
{
    const QString identifier = initialIdentifier(m_name);
    if (identifier.isEmpty())
        return nullptr;
    return instantiateController(identifier);
}

std::unique_ptr<QObject> Storyboard::instantiateController(const QString& identifier) const
{
    // The factory runs outside the lock: it may itself instantiate other scenes.
    const Factory make = factory(m_name, identifier);
    return make ? make() : nullptr;
}

void Storyboard::registerController(const QString& storyboard, const QString& identifier, const Factory& factory)
{
    Registry& scenes = registry();
    const std::lock_guard lock(scenes.mutex);
    // operator[] creates a missing storyboard entry, so scenes and the initial identifier may be
    // set in either order.
    scenes.storyboards[storyboard].factories.insert(identifier, factory);
}

void Storyboard::setInitialController(const QString& storyboard, const QString& identifier)
{
    Registry& scenes = registry();
    const std::lock_guard lock(scenes.mutex);
    scenes.storyboards[storyboard].initialIdentifier = identifier;
}
