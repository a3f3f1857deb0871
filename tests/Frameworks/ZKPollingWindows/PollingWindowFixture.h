#pragma once

#include "Foundation/NotificationCenter.h"
#include "Foundation/WorkerDispatchQueue.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKWebService/ZRVelaWebService.h"
#include "support/ManualClock.h"
#include "support/RecordingLogger.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class QWidget;

// Settings in a folder of their own, a clicker controller and a session running simulated
// polling, all on one notification centre; the windows under test take them.
class PollingWindowFixture : public ::testing::Test
{
protected:
    PollingWindowFixture();
    ~PollingWindowFixture() override;

    // Spins the main queue until condition holds, for at most five seconds, then lets the work
    // that the change queued (layouts of new texts) run.
    static bool waitFor(const std::function<bool()>& condition);
    // The QR code that a camera reads off the widget (a whole window, say) as it is drawn on screen.
    static std::optional<QString> qrCodeShownBy(QWidget& widget);

    QTemporaryDir folder;
    ManualClock clock;
    NotificationCenter center;
    RecordingLogger logger;
    WorkerDispatchQueue webQueue{QStringLiteral("web completions")};
    ZRVelaWebService webService{logger, webQueue};
    ZRSimulatedPolling simulated{center, webService, clock, 7};
    ZRSettingsController settings{center};
    ZRRemotePollController remotePoll{logger, center};
    std::shared_ptr<ZRVelaPollingSession> session;
};
