#pragma once

#include <QObject>
#include <QString>

class ViewController;

// One run of a segue: its identifier, the controller that performs it and the controller it
// made. The source's prepare() sees it before the destination is shown anywhere.
class StoryboardSegue
{
public:
    StoryboardSegue(QString identifier, ViewController* source, QObject* destinationController);

    const QString& identifier() const { return m_identifier; }
    ViewController* sourceController() const { return m_source; }
    QObject* destinationController() const { return m_destination; }

private:
    QString m_identifier;
    ViewController* m_source;
    QObject* m_destination;
};
