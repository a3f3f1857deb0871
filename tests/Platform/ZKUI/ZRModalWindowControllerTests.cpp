#include "ZKUI/ZRModalWindowController.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

enum class Ending { stopModal, closeWindow };

class ZRModalWindowControllerTests : public ::testing::TestWithParam<Ending>
{};

TEST_P(ZRModalWindowControllerTests, ModalRunEndsWhenStoppedOrClosed)
{
    ZRModalWindowController controller;
    bool sawRunning = false;
    QObject::connect(&controller, &ZRModalWindowController::modalRunStarted, &controller, [&] {
        sawRunning = controller.isRunningModal() && controller.window()->isVisible()
            && controller.window()->windowModality() == Qt::ApplicationModal;
        if (GetParam() == Ending::stopModal)
            controller.stopModal();
        else
            controller.close();
    });

    controller.runModal();

    EXPECT_TRUE(sawRunning);
    EXPECT_FALSE(controller.isRunningModal());
}

INSTANTIATE_TEST_SUITE_P(Endings, ZRModalWindowControllerTests,
                         ::testing::Values(Ending::stopModal, Ending::closeWindow),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                             return info.param == Ending::stopModal ? "stopModal" : "closeWindow";
                         });

} // namespace
