/*
 * Prepares a proxy whose effects can be read back without a real PowerPoint. SetUp writes a fake
 * application bundle and stores its path in the settings, so a proxy should be built from
 * services() only after that. Scripts end up in the recording runner, and macros() parses them
 * back into names and parameters for comparison.
 */
#pragma once

#include "ProxyTestFixture.h"
#include "RecordedMacros.h"
#include "ZKCharts/ZRWordCloudGenerator.h"
#include "ZKDataObjects/ZRFileSystem.h"
#include "support/FakeApplicationBundle.h"
#include "support/RecordingScriptRunner.h"

#include <QStringList>

#include <atomic>
#include <mutex>

// A proxy on a recording runner, a PowerPoint named kApplicationName, chart pictures in a
// temporary folder and a progress display that runs its block at once.
class ProxyOperationsFixture : public ProxyTestFixture
{
protected:
    static inline const QString kApplicationName = QStringLiteral("Microsoft PowerPoint");

    void SetUp() override
    {
        ProxyTestFixture::SetUp();
        const QString bundle = m_folder.filePath(QStringLiteral("Microsoft PowerPoint.app"));
        ASSERT_TRUE(writeFakeApplicationBundle(bundle, QStringLiteral("com.microsoft.Powerpoint"), kApplicationName,
                                               QStringLiteral("16.80")));
        m_settings.systemSettings().setPowerPointApplicationPath(bundle);
    }

    ZRPowerPointProxy::Services services()
    {
        ZRPowerPointProxy::Services services = ProxyTestFixture::services(m_runner);
        // Reads the count at each call, so a test can change m_screenCount after building the
        // proxy. The lambda captures the fixture, which must outlive the proxy.
        services.screenCount = [this] { return m_screenCount.load(); };
        return services;
    }

    QString wordCloudFolder() const { return m_platform.wordCloudFolder(); }
    QList<ZRPowerPointMacro> macros() const { return recordedMacros(m_runner.scripts()); }

    RecordingScriptRunner m_runner;
    FakeProgressDisplay& m_progress = m_platform.progress;
    ZRWordCloudGenerator& m_wordCloudGenerator = m_platform.wordCloudGenerator;
    std::atomic<int> m_screenCount = 1;
};
