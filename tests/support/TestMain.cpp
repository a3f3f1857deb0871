#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QStandardPaths>

#if defined(CORVINA_TEST_WIDGETS)
#include <QApplication>
using TestApplication = QApplication;
#elif defined(CORVINA_TEST_GUI)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

// Tests run with a real application object (the main queue needs its event loop) and with
// Qt's test paths, so no test reads or writes the user's own settings and data folders.
int main(int argc, char** argv)
{
    // Test discovery runs the binary outside CTest's environment too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    TestApplication application(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
