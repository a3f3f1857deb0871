// Start-up of the presenter program to its painted main window, beside a bare Qt program that
// paints one main window with a menu bar and one line of text (so both set up fonts and a menu
// bar), and the presenter's resident memory once it is idle. Each program runs in a home of its
// own; the figures to read are the ratio of the medians (aim: at most 1.3) and the memory (aim:
// at most 80 MB).

#include "StartupTiming.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 11;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    std::vector<double> bare;
    std::vector<double> presenter;
    long resident = -1;
    for (int index = 0; index < kRuns; ++index) {
        bare.push_back(StartupTiming::measureBareWindow());
        QTemporaryDir presenterHome;
        const QString log = presenterHome.filePath(QStringLiteral("data/Halcyra/Corvina/Velamax.log"));
        const StartupTiming::Run run = StartupTiming::measure(QStringLiteral(CORVINA_PRESENTER_PROGRAM), {},
                                                              presenterHome, log, "Main window painted", index == 0);
        presenter.push_back(run.milliseconds);
        if (run.residentKilobytes >= 0)
            resident = run.residentKilobytes;
    }
    StartupTiming::printFigures("Bare window painted:", bare);
    StartupTiming::printFigures("Corvina main window painted:", presenter);
    std::printf("Start-up ratio:              %8.2f (medians; aim: at most 1.3)\n",
                StartupTiming::median(presenter) / StartupTiming::median(bare));
    std::printf("Corvina idle resident size:  %8.1f MB (aim: at most 80)\n", static_cast<double>(resident) / 1024.0);
    return 0;
}
