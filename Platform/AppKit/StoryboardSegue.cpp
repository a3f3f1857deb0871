#include "AppKit/StoryboardSegue.h"

#include "AppKit/Storyboard.h"

StoryboardSegue::StoryboardSegue(QString identifier, QObject* source, std::unique_ptr<QObject> destination)
    : m_identifier(std::move(identifier))
    , m_source(source)
    , m_destination(std::move(destination))
{
}

StoryboardSegue::StoryboardSegue(const Storyboard& storyboard, const QString& identifier, QObject* source)
    : StoryboardSegue(identifier, source, storyboard.instantiateController(identifier))
{
}
