#include "Alerts/ZRProgressDisplayController.h"
#include "support/RecordingLogger.h"
#include "support/WindowCheck.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The run returns at once; the work and its hide or time-out follow on the queues.
bool waitForRunEnd(const ZRProgressDisplayController& controller)
{
    return QTest::qWaitFor([&] { return !controller.isModalRunning(); }, 10000);
}

struct TextCase {
    const char* name;
    const char* text;
};

class ZRProgressDisplayWindowTests : public ::testing::TestWithParam<TextCase>
{};

TEST_P(ZRProgressDisplayWindowTests, ShowsItsTextWholeCentredOnTheScreen)
{
    RecordingLogger logger;
    // A guard against a hide that is lost: such a run would end only by time-out.
    ZRProgressDisplayController controller(logger, 5s);
    QTimer::singleShot(0, [&] {
        checkShownWindow(controller.window());
        expectCentred(controller.window());
        controller.hideModalProgress();
    });

    controller.showModalProgress(QString::fromUtf8(GetParam().text));
    EXPECT_TRUE(waitForRunEnd(controller));

    EXPECT_TRUE(logger.entries().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ZRProgressDisplayWindowTests,
    ::testing::Values(TextCase{"short", "Refreshing Slides"},
                      TextCase{"long",
                               "Converting the slides of a presentation made with an earlier version of the add-in"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// The window has no cancel button: only the end of the work closes it.
TEST(ZRProgressDisplayKeyTests, EscapeDoesNotEndTheModalRun)
{
    RecordingLogger logger;
    ZRProgressDisplayController controller(logger, 5s);
    bool stillRunning = false;
    QTimer::singleShot(0, [&] {
        QTest::keyClick(controller.window(), Qt::Key_Escape);
        QTimer::singleShot(50, [&] {
            stillRunning = controller.isModalRunning() && controller.window()->isVisible();
            controller.hideModalProgress();
        });
    });

    controller.showModalProgress(QStringLiteral("Refreshing Slides"));
    EXPECT_TRUE(waitForRunEnd(controller));

    EXPECT_TRUE(stillRunning);
    EXPECT_TRUE(logger.entries().isEmpty());
}

} // namespace
