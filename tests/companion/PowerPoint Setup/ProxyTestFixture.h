#pragma once

#include "FakeWorkspace.h"
#include "NotificationCenter.h"
#include "RecordingLogger.h"
#include "ScriptedAlertResponder.h"
#include "ZRChartGenerator.h"
#include "ZRHotSpotPlotGenerator.h"
#include "ZRPowerPointProxy.h"
#include "ZRPowerPointUtility.h"
#include "ZRSettingsController.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// What every proxy test builds on: settings in a temporary file, a resource folder holding the
// add-in, a fake workspace, a recording logger, private chart generators and scripted alerts.
class ProxyTestFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_settings.setSettingsFilePath(m_folder.filePath(QStringLiteral("settings.json")));
        m_resources = m_folder.filePath(QStringLiteral("Resources"));
        ASSERT_TRUE(QDir().mkpath(m_resources));
        QFile addIn(m_resources + QStringLiteral("/VelamaxAddIn.ppam"));
        ASSERT_TRUE(addIn.open(QIODevice::WriteOnly));
        addIn.write("add-in");
    }

    // The proxy's services over these members and the given runner; the socket server start
    // and the file system are the test's to set.
    ZRPowerPointProxy::Services services(ZRScriptRunnerProtocol& runner)
    {
        ZRPowerPointProxy::Services services;
        services.runner = &runner;
        services.utility = &m_utility;
        services.settings = &m_settings;
        services.workspace = &m_workspace;
        services.center = &m_center;
        services.logger = &m_logger;
        services.chartGenerator = &m_chartGenerator;
        services.hotSpotPlotGenerator = &m_hotSpotPlotGenerator;
        services.resourceFolder = m_resources;
        return services;
    }

    static QStringList startUpMacros()
    {
        return {QStringLiteral("SetUseSocket"), QStringLiteral("SetPaths"), QStringLiteral("SetShapeDescriptionText"),
                QStringLiteral("SetPresentationInfo"), QStringLiteral("SendThemeColors")};
    }

    QTemporaryDir m_folder;
    QString m_resources;
    NotificationCenter m_center;
    ZRSettingsController m_settings{m_center};
    ZRPowerPointUtility m_utility{m_settings.systemSettings()};
    FakeWorkspace m_workspace;
    RecordingLogger m_logger;
    ZRChartGenerator m_chartGenerator{m_logger};
    ZRHotSpotPlotGenerator m_hotSpotPlotGenerator{m_logger};
    ScriptedAlertResponder m_alerts;
};
