/*
 * Times a program from launch until a marker file holds an expected text, and can read its
 * resident memory afterwards. measure() does the work: it starts the child in an environment
 * redirected into a temporary folder, polls the marker, takes the time, and then ends the child.
 * The bare window goes through the same path, so its figure carries the same polling and launch
 * costs as the programs compared with it. The marker file is the only signal from the child.
 */
#include "StartupTiming.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

// Only the runtime folder is created here; the other paths are just named. The temporary folder
// has to outlive the child that uses them.
QProcessEnvironment environmentIn(const QTemporaryDir& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    // The XDG rules want the runtime folder open to its owner alone, and Qt checks this.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // Under a window system (xvfb-run, a desktop) the programs use it; without one, offscreen.
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")) && !environment.contains(QStringLiteral("DISPLAY")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// A file that does not exist yet counts as not containing the text, so polling can begin before
// the child writes it.
bool fileContains(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
}

long residentKilobytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // For "VmRSS:   51200 kB", dropping six characters and trimming leaves "51200 kB", whose
        // first field gives 51200.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

namespace StartupTiming {

Run measure(const QString& program, const QStringList& arguments, const QTemporaryDir& home, const QString& marker,
            const QByteArray& text, bool idle)
{
    QProcess process;
    process.setProcessEnvironment(environmentIn(home));
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    Run run;
    // A program that cannot be started leaves both figures at -1.
    if (!process.waitForStarted())
        return run;
    while (timer.elapsed() < 30000 && !fileContains(marker, text))
        QThread::msleep(1);
    // Taken before the quiet seconds and the shutdown, so neither is counted.
    run.milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (idle) {
        QThread::sleep(2);
        run.residentKilobytes = residentKilobytes(process.processId());
    }
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    return run;
}

double measureBareWindow()
{
    QTemporaryDir home;
    const QString marker = home.filePath(QStringLiteral("shown"));
    return measure(QStringLiteral(CORVINA_BARE_WINDOW_PROGRAM), {marker}, home, marker, "shown", false).milliseconds;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // An even count gives the upper middle value: of four, index 2, the third smallest. An empty
    // list makes at() throw.
    return values.at(values.size() / 2);
}

void printFigures(const char* label, const std::vector<double>& milliseconds)
{
    const auto [least, most] = std::minmax_element(milliseconds.cbegin(), milliseconds.cend());
    std::printf("%-28s %8.1f / %8.1f / %8.1f ms (min / median / max of %zu)\n", label, *least, median(milliseconds),
                *most, milliseconds.size());
}

} // namespace StartupTiming
