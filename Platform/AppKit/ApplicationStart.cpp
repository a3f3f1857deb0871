#include "ApplicationStart.h"

#include "Foundation/ZRTerminationSignals.h"

#include <QTimer>

ApplicationStart::ApplicationStart(int& argc, char** argv, const QString& name)
    : m_application(argc, argv)
{
    QApplication::setApplicationName(name);
    QApplication::setQuitOnLastWindowClosed(false);
}

int ApplicationStart::run(QObject& delegate, std::function<void()> onSignal, std::function<void()> didFinishLaunching)
{
    forwardTerminationSignals(std::move(onSignal));
    QTimer::singleShot(0, &delegate, std::move(didFinishLaunching));
    return QApplication::exec();
}
