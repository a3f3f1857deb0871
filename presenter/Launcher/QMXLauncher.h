#pragma once

#include "Foundation/LifetimeGuard.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class WorkerDispatchQueue;
class ZRLoggerProtocol;
class ZRRemotePollController;

// Starts the PowerPoint companion as a child process: no arguments, no added environment, no
// pipes. While it runs the presenter steps aside (hidden); when it exits, the presenter
// terminates. A second start while the child runs is refused. The child is started and waited
// for on a serial queue of the launcher's own; every change of the launcher's state happens on
// the main thread.
class QMXLauncher : public QObject
{
    Q_OBJECT

public:
    static inline const QString kCompanionExecutableName = QStringLiteral("Corvina for PowerPoint");

    struct Services {
        ZRLoggerProtocol* logger = nullptr;
        ZRRemotePollController* remotePollController = nullptr;
        // Hides the presenter's windows while the companion runs.
        std::function<void()> hideApplication;
        // Asks the presenter to terminate; its quit guard applies.
        std::function<void()> terminateApplication;
    };

    // qmxLocation: the folder that holds the companion's executable; empty when none was found.
    QMXLauncher(QString qmxLocation, Services services, QObject* parent = nullptr);
    ~QMXLauncher() override;

    const QString& qmxLocation() const { return m_qmxLocation; }
    // The companion's executable, or empty without a location.
    QString executablePath() const;
    // A start is under way or the child runs.
    bool isRunning() const { return m_processActive; }

    // Main thread; returns at once.
    void launch();

private:
    void runProcess(const QString& executable);
    void processStartFailed(int error);
    void processTerminated();

    QString m_qmxLocation;
    Services m_services;
    bool m_processActive = false;
    bool m_stoppedClickerPolling = false;
    std::atomic<bool> m_stopping = false;
    LifetimeGuard m_lifetime;
    std::unique_ptr<WorkerDispatchQueue> m_processQueue;
};
