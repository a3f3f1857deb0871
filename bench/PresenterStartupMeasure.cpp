// Start-up of the presenter program to a shown dashboard, beside a bare Qt program that shows
// one window with one line of text (so both set up fonts), and the presenter's resident memory
// once it is idle. Each program runs in a home
// of its own; the figure to read is the ratio of the medians (aim: at most 2) and the memory
// (aim: at most 80 MB).

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 5;
const char* const kBareMode = "--bare-window";

// The bare program: one window; it writes "shown" to the file it is given once it is shown.
class BareWindow final : public QWidget
{
public:
    explicit BareWindow(QString marker)
        : m_marker(std::move(marker))
    {
    }

protected:
    void showEvent(QShowEvent*) override
    {
        QFile file(m_marker);
        if (file.open(QIODevice::WriteOnly))
            file.write("shown\n");
    }

private:
    QString m_marker;
};

QProcessEnvironment environmentIn(const QTemporaryDir& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")));
    return environment;
}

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
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

struct Run {
    double milliseconds = -1;
    long residentKilobytes = -1;
};

// Starts program and times it until marker holds text; with idle set, reads its memory after
// two quiet seconds.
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
    if (!process.waitForStarted())
        return run;
    while (timer.elapsed() < 30000 && !fileContains(marker, text))
        QThread::msleep(1);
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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], kBareMode) == 0) {
        QApplication application(argc, argv);
        BareWindow window(QString::fromLocal8Bit(argv[2]));
        window.resize(400, 300);
        QLabel label(QStringLiteral("Corvina"), &window);
        window.show();
        return application.exec();
    }
    QCoreApplication application(argc, argv);
    std::vector<double> bare;
    std::vector<double> presenter;
    long resident = -1;
    for (int index = 0; index < kRuns; ++index) {
        QTemporaryDir bareHome;
        const QString marker = bareHome.filePath(QStringLiteral("shown"));
        bare.push_back(measure(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kBareMode), marker},
                               bareHome, marker, "shown", false)
                           .milliseconds);
        QTemporaryDir presenterHome;
        const QString log = presenterHome.filePath(QStringLiteral("data/Halcyra/Corvina/Velamax.log"));
        const Run run =
            measure(QStringLiteral(CORVINA_PRESENTER_PROGRAM), {}, presenterHome, log, "Dashboard shown", index == 0);
        presenter.push_back(run.milliseconds);
        if (run.residentKilobytes >= 0)
            resident = run.residentKilobytes;
    }
    const double bareMedian = median(bare);
    const double presenterMedian = median(presenter);
    std::printf("Bare window shown:          %8.1f ms (median of %d)\n", bareMedian, kRuns);
    std::printf("Corvina dashboard shown:    %8.1f ms (median of %d)\n", presenterMedian, kRuns);
    std::printf("Start-up ratio:             %8.2f (aim: at most 2)\n", presenterMedian / bareMedian);
    std::printf("Corvina idle resident size: %8.1f MB (aim: at most 80)\n", static_cast<double>(resident) / 1024.0);
    return 0;
}
