#pragma once

#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "support/CompanionTestPlatform.h"
#include "support/ScriptedAlertResponder.h"

#include <gtest/gtest.h>

// What every proxy test builds on: the companion's test platform under the names the proxy
// tests use, and scripted alerts.
class ProxyTestFixture : public ::testing::Test
{
protected:
    // The proxy's services on the platform and the given runner.
    ZRPowerPointProxy::Services services(ZRScriptRunnerProtocol& runner) { return m_platform.proxyServices(runner); }

    static QStringList startUpMacros()
    {
        return {QStringLiteral("SetUseSocket"), QStringLiteral("SetPaths"), QStringLiteral("SetShapeDescriptionText"),
                QStringLiteral("SetPresentationInfo"), QStringLiteral("SendThemeColors")};
    }

    CompanionTestPlatform m_platform;
    QTemporaryDir& m_folder = m_platform.folder;
    const QString m_resources = m_platform.resourceFolder();
    NotificationCenter& m_center = m_platform.center;
    ZRSettingsController& m_settings = m_platform.settings;
    ZRPowerPointUtility& m_utility = m_platform.utility;
    FakeWorkspace& m_workspace = m_platform.workspace;
    RecordingLogger& m_logger = m_platform.logger;
    ZRChartGenerator& m_chartGenerator = m_platform.chartGenerator;
    ZRHotSpotPlotGenerator& m_hotSpotPlotGenerator = m_platform.hotSpotPlotGenerator;
    ScriptedAlertResponder m_alerts;
};
