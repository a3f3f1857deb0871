#pragma once

#include <QObject>
#include <QString>

#include <memory>

class Storyboard;

// One run of a storyboard segue: the destination is made from the storyboard's scene named
// like the segue and handed to the source's prepare step. The source takes the destination
// (takeDestination) when it keeps it; a destination nobody took is deleted with the segue.
class StoryboardSegue
{
public:
    StoryboardSegue(QString identifier, QObject* source, std::unique_ptr<QObject> destination);
    // Makes the destination of the segue from the storyboard; it is null when the storyboard
    // has no such scene.
    StoryboardSegue(const Storyboard& storyboard, const QString& identifier, QObject* source);

    const QString& identifier() const { return m_identifier; }
    QObject* source() const { return m_source; }
    QObject* destinationController() const { return m_destination.get(); }
    // The destination as T, or null when it is another class (or already taken).
    template <class T>
    T* destinationAs() const
    {
        return qobject_cast<T*>(m_destination.get());
    }
    std::unique_ptr<QObject> takeDestination() { return std::move(m_destination); }

private:
    QString m_identifier;
    QObject* m_source;
    std::unique_ptr<QObject> m_destination;
};
