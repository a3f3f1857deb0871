// The start-up measures' baseline: a bare Qt program that shows one main window with a menu bar
// and one line of text, the kind of window both programs open first (so it sets up fonts and a
// menu bar too). "StartupBareWindow <marker>" writes "shown" to the marker file when the window
// is first painted.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

namespace {

class BareWindow final : public QMainWindow
{
public:
    explicit BareWindow(QString marker)
        : m_marker(std::move(marker))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_marked)
            return;
        m_marked = true;
        QFile file(m_marker);
        if (file.open(QIODevice::WriteOnly))
            file.write("shown\n");
    }

private:
    QString m_marker;
    bool m_marked = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    QApplication application(argc, argv);
    BareWindow window(QString::fromLocal8Bit(argv[1]));
    window.resize(400, 300);
    window.menuBar()->addMenu(QStringLiteral("Corvina"))->addAction(QStringLiteral("Quit"));
    window.setCentralWidget(new QLabel(QStringLiteral("Corvina")));
    window.show();
    return application.exec();
}
