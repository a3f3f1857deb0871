/*
 * Holds plain pointers and owns neither controller; performSegue() keeps the destination alive
 * during prepare().
 */
#include "AppKit/StoryboardSegue.h"

StoryboardSegue::StoryboardSegue(QString identifier, ViewController* source, QObject* destinationController)
    : m_identifier(std::move(identifier))
    , m_source(source)
    , m_destination(destinationController)
{
}
