// Start-up of the companion program to its painted toolbar window, with the tests' fake
// PowerPoint as the script runner and PowerPoint, beside a bare Qt program that paints one main
// window with a menu bar and one line of text. Each run has a home and a fake PowerPoint of its
// own; the figure to read is the ratio of the medians (aim: at most 1.3).

#include "Foundation/NotificationCenter.h"
#include "StartupTiming.h"
#include "ZKSettings/ZRSettingsController.h"
#include "support/FakePowerPoint.h"
#include "support/FreePort.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 11;

// The program and its resources with the add-in, as the program finds them beside itself.
QString installCompanion(const QTemporaryDir& folder)
{
    QString program = folder.filePath(QStringLiteral("app/Corvina for PowerPoint"));
    QDir().mkpath(folder.filePath(QStringLiteral("app/Resources")));
    QFile::copy(QStringLiteral(CORVINA_COMPANION_PROGRAM), program);
    QFile addIn(folder.filePath(QStringLiteral("app/Resources/VelamaxAddIn.ppam")));
    addIn.open(QIODevice::WriteOnly);
    return program;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir installation;
    const QString program = installCompanion(installation);
    std::vector<double> bare;
    std::vector<double> companion;
    for (int index = 0; index < kRuns; ++index) {
        bare.push_back(StartupTiming::measureBareWindow());

        QTemporaryDir companionHome;
        NotificationCenter center;
        ZRSettingsController settings(center);
        settings.setSettingsFilePath(companionHome.filePath(QStringLiteral("config/Halcyra/Corvina.json")));
        const FakePowerPoint powerPoint(settings);
        settings.systemSettings().setPowerPointSocketPort(freePort());
        const QString log =
            companionHome.filePath(QStringLiteral("data/Halcyra/Corvina for PowerPoint/VelamaxAddIn.log"));
        companion.push_back(
            StartupTiming::measure(program, {}, companionHome, log, "Toolbar window shown", false).milliseconds);
        if (index == 0 && !powerPoint.macroNames().contains(QStringLiteral("SetUseSocket")))
            std::printf("(the first run's start-up macros had not gone out when its toolbar was painted)\n");
    }
    StartupTiming::printFigures("Bare window painted:", bare);
    StartupTiming::printFigures("Toolbar window painted:", companion);
    std::printf("Start-up ratio:              %8.2f (medians; aim: at most 1.3)\n",
                StartupTiming::median(companion) / StartupTiming::median(bare));
    return 0;
}
