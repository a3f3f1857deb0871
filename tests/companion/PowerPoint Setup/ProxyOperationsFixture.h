#pragma once

#include "FakeApplicationBundle.h"
#include "ProxyTestFixture.h"
#include "RecordedMacros.h"
#include "RecordingScriptRunner.h"
#include "ZRFileSystem.h"
#include "ZRProgressDisplayProtocol.h"
#include "ZRWordCloudGenerator.h"

#include <QStringList>

#include <atomic>
#include <mutex>

// A progress display that runs its block at once and counts the hides.
class FakeProgressDisplay final : public ZRProgressDisplayProtocol
{
public:
    void showModalProgress(const QString& text, std::function<void()> block) override
    {
        {
            std::lock_guard lock(m_mutex);
            m_texts << text;
        }
        if (block)
            block();
    }
    void hideModalProgress() override { ++m_hides; }

    QStringList texts() const
    {
        std::lock_guard lock(m_mutex);
        return m_texts;
    }
    int hides() const { return m_hides; }

private:
    mutable std::mutex m_mutex;
    QStringList m_texts;
    std::atomic<int> m_hides = 0;
};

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
        m_chartGenerator.setChartImagesDirectory(m_folder.filePath(QStringLiteral("Charts")));
    }

    ZRPowerPointProxy::Services services()
    {
        ZRPowerPointProxy::Services services = ProxyTestFixture::services(m_runner);
        services.fileSystem = m_fileSystem.get();
        services.startSocketServer = [](int) { return true; };
        services.progressDisplay = &m_progress;
        services.wordCloudGenerator = &m_wordCloudGenerator;
        services.wordCloudFolder = wordCloudFolder();
        services.screenCount = [this] { return m_screenCount.load(); };
        return services;
    }

    QString wordCloudFolder() const { return m_folder.filePath(QStringLiteral("Charts/WordCloudImages")); }
    QList<ZRPowerPointMacro> macros() const { return recordedMacros(m_runner.scripts()); }

    RecordingScriptRunner m_runner;
    std::shared_ptr<ZRFileSystem> m_fileSystem = ZRFileSystem::sharedFileSystem();
    FakeProgressDisplay m_progress;
    ZRWordCloudGenerator m_wordCloudGenerator;
    std::atomic<int> m_screenCount = 1;
};
