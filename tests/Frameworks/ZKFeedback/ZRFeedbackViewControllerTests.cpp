/*
 * Drives the feedback form through its real widgets and checks what reaches the service, what the
 * form then shows and when its window closes. The scripted service holds each request until the
 * test calls finish, which answers from another thread. The form acts on that answer only once the
 * main thread's event loop runs, so a test must wait before it looks at the outcome. Later suites
 * show the form as a sheet and create it from its storyboard.
 */
#include "AppKit/SheetWindow.h"
#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "ZKDataObjects/ZRFullVersion.h"
#include "ZKFeedback/ZRFeedbackStoryboard.h"
#include "ZKFeedback/ZRFeedbackViewController.h"
#include "support/RecordingLogger.h"
#include "support/ScriptedAlertResponder.h"
#include "support/WindowCheck.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <mutex>
#include <thread>

namespace {

// Keeps each request; the test finishes it, from another thread as the service would.
class ScriptedGatewayWebService final : public ZRGatewayAPIWebServiceProtocol
{
public:
    struct Request {
        QString feedback;
        QString product;
        FeedbackCompletion completion;
    };

    // Stores the completion and returns without calling it, which leaves the form waiting for as
    // long as the test needs.
    void sendFeedback(const QString& feedback, const QString& product, FeedbackCompletion completion) override
    {
        const std::lock_guard lock(m_mutex);
        m_requests.append({feedback, product, std::move(completion)});
    }

    // The form sends feedback only.
    QList<ZRServerCourse> courses() const override { return {}; }
    void requestResults(const QString&, const QString&, ResultsCompletion) override {}
    void setMultipleChoiceCorrectAnswer(const QString&, const ZRResultsQuestion&, SaveCompletion) override {}
    void setHotSpotCorrectAnswer(const QString&, const ZRResultsQuestion&, SaveCompletion) override {}
    void setNumericCorrectAnswer(const QString&, const ZRResultsQuestion&, SaveCompletion) override {}
    void setShortAnswerCorrectAnswer(const QString&, const ZRResultsQuestion&, SaveCompletion) override {}

    qsizetype count() const
    {
        const std::lock_guard lock(m_mutex);
        return m_requests.size();
    }

    // Returns a copy made under the lock, so it stays valid if the list grows afterwards.
    Request request(qsizetype index) const
    {
        const std::lock_guard lock(m_mutex);
        return m_requests.at(index);
    }

    // Copies the completion first, so the lock is free again while it runs. After the join the
    // completion has returned, but the form may still have the answer queued. Passing true for
    // sent means success.
    void finish(qsizetype index, bool sent) const
    {
        std::thread([completion = request(index).completion, sent] { completion(sent); }).join();
    }

private:
    // Mutable so that the const readers can lock it too.
    mutable std::mutex m_mutex;
    QList<Request> m_requests;
};

class ZRFeedbackViewControllerTests : public ::testing::Test
{
protected:
    ZRFeedbackViewControllerTests()
    {
        form->view();
        window.setContentViewController(form);
        // The window has to be shown because isVisible is true for a widget only while its
        // ancestors are visible; otherwise the visibility checks would say nothing about the form.
        window.showWindow();
    }

    // Finds a widget by object name and type and gives null if there is none. Callers use the
    // result unchecked, so renaming a widget in the form means changing the name here.
    template <class T>
    T* outlet(const char* name) const
    {
        return form->findChild<T*>(QString::fromUtf8(name));
    }
    QPushButton* submitButton() const { return outlet<QPushButton>("submitButton"); }
    QPushButton* cancelButton() const { return outlet<QPushButton>("cancelButton"); }
    QPlainTextEdit* textView() const { return outlet<QPlainTextEdit>("textView"); }

    void type(const QString& text) const { textView()->setPlainText(text); }
    void submit(const QString& text) const
    {
        type(text);
        QTest::mouseClick(submitButton(), Qt::LeftButton);
    }
    // Waits for the form to take the service's answer on the main queue.
    bool waitForIdle() const
    {
        // A hidden progress bar is the sign that the answer was taken. The wait runs the event
        // loop, which lets the queued answer through, and gives false after five seconds.
        return QTest::qWaitFor([&] { return !outlet<QProgressBar>("progressIndicator")->isVisible(); }, 5000);
    }

    // Declared before the window, so it is destroyed after it and outlasts the form that the
    // window holds.
    ScriptedGatewayWebService service;
    ScriptedAlertResponder alerts;
    WindowController window;
    ZRFeedbackViewController* form = new ZRFeedbackViewController(service);
};

TEST_F(ZRFeedbackViewControllerTests, StartsEditingWithTheInstruction)
{
    EXPECT_EQ(outlet<QLabel>("instructionText")->text(),
              QStringLiteral("We love getting feedback from our users! Tell us about your experience with Corvina."));
    EXPECT_FALSE(outlet<QLabel>("successText")->isVisible());
    EXPECT_FALSE(outlet<QProgressBar>("progressIndicator")->isVisible());
    EXPECT_FALSE(submitButton()->isEnabled());
    EXPECT_TRUE(cancelButton()->isEnabled());
    EXPECT_EQ(form->feedbackMode(), ZRFeedbackMode::dashboard);
    checkShownWindow(window.window());
}

struct EnableCase {
    const char* name;
    const char* text;
    bool enabled;
    friend void PrintTo(const EnableCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class ZRFeedbackEnableTests : public ZRFeedbackViewControllerTests, public ::testing::WithParamInterface<EnableCase>
{};

TEST_P(ZRFeedbackEnableTests, SubmitIsEnabledExactlyWhenThereIsText)
{
    // Enables the button first, so that the "empty" case tests a change back to disabled and not
    // just the state the form starts in.
    type(QStringLiteral("something"));
    type(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(submitButton()->isEnabled(), GetParam().enabled);
}

// Text isn't trimmed before the check: three spaces or a single newline are enough to enable the
// button.
INSTANTIATE_TEST_SUITE_P(Cases, ZRFeedbackEnableTests,
                         ::testing::Values(EnableCase{"empty", "", false}, EnableCase{"spaces", "   ", true},
                                           EnableCase{"newline", "\n", true}, EnableCase{"text", "Nice", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ProductCase {
    const char* name;
    ZRFeedbackMode mode;
    const char* tag;
    friend void PrintTo(const ProductCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class ZRFeedbackProductTests : public ZRFeedbackViewControllerTests, public ::testing::WithParamInterface<ProductCase>
{};

TEST_P(ZRFeedbackProductTests, ProductStringNamesTheEditionAndVersion)
{
    // The mode must be set before submitting, because the product string goes out with the
    // request.
    form->setFeedbackMode(GetParam().mode);
    submit(QStringLiteral("Hello"));

    ASSERT_EQ(service.count(), 1);
    // The mode decides only the first part of the string; the platform and version that follow are
    // the same in the three cases.
    EXPECT_EQ(service.request(0).product,
              QString::fromUtf8(GetParam().tag) + QStringLiteral(" Mac v ") + fullVersion());
}

INSTANTIATE_TEST_SUITE_P(Cases, ZRFeedbackProductTests,
                         ::testing::Values(ProductCase{"dashboard", ZRFeedbackMode::dashboard, "Velamax dash"},
                                           ProductCase{"freestand", ZRFeedbackMode::freestand, "Velamax for Freestand"},
                                           ProductCase{"powerpoint", ZRFeedbackMode::powerpoint, "Velamax for PPT"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZRFeedbackViewControllerTests, SubmittingSendsTheWholeTextAndWaits)
{
    // Holds what trimming or conversion would lose: leading spaces, a line break, a no-break space
    // and a trailing tab.
    const QString text = QStringLiteral("  Two lines,\nwith spaces\u00a0and a tab\t");
    submit(text);

    ASSERT_EQ(service.count(), 1);
    EXPECT_EQ(service.request(0).feedback, text);
    EXPECT_TRUE(outlet<QProgressBar>("progressIndicator")->isVisible());
    EXPECT_FALSE(submitButton()->isEnabled());
    EXPECT_FALSE(cancelButton()->isEnabled());

    // Typing meanwhile does not allow a second send.
    const QString shown = textView()->toPlainText();
    // The key press must have no effect while the request is pending: the text stays as it was and
    // the button stays disabled.
    QTest::keyClick(textView(), Qt::Key_A);
    EXPECT_FALSE(submitButton()->isEnabled());
    // Compared with what the view gave before the key press and not with the original text,
    // because toPlainText turns the no-break space into an ordinary one.
    EXPECT_EQ(textView()->toPlainText(), shown);
}

TEST_F(ZRFeedbackViewControllerTests, SentFeedbackShowsThanksAndCloseClosesWithoutSendingAgain)
{
    submit(QStringLiteral("Great tool"));
    service.finish(0, true);
    ASSERT_TRUE(waitForIdle());

    EXPECT_TRUE(outlet<QLabel>("successText")->isVisible());
    EXPECT_FALSE(outlet<QLabel>("instructionText")->isVisible());
    EXPECT_FALSE(outlet<QWidget>("feedbackScrollView")->isVisible());
    EXPECT_FALSE(cancelButton()->isVisible());
    EXPECT_TRUE(submitButton()->isEnabled());
    EXPECT_EQ(submitButton()->text(), QStringLiteral("Close"));
    EXPECT_TRUE(alerts.alerts().isEmpty());
    checkShownWindow(window.window());

    // The same button now has a second role: it closes the window, and the request count must stay
    // at one.
    QTest::mouseClick(submitButton(), Qt::LeftButton);
    EXPECT_FALSE(window.window()->isVisible());
    EXPECT_EQ(service.count(), 1);
}

TEST_F(ZRFeedbackViewControllerTests, FailedFeedbackSaysSoAndKeepsTheTextToSendAgain)
{
    submit(QStringLiteral("Great tool"));
    service.finish(0, false);
    ASSERT_TRUE(waitForIdle());

    ASSERT_EQ(alerts.alerts().size(), 1);
    EXPECT_EQ(alerts.alerts()[0].title, QStringLiteral("Corvina"));
    EXPECT_EQ(alerts.alerts()[0].message, QStringLiteral("Your feedback could not be sent. Please try again later."));
    EXPECT_EQ(textView()->toPlainText(), QStringLiteral("Great tool"));
    EXPECT_TRUE(outlet<QWidget>("feedbackScrollView")->isVisible());
    EXPECT_FALSE(outlet<QLabel>("successText")->isVisible());
    EXPECT_TRUE(cancelButton()->isEnabled());
    EXPECT_EQ(submitButton()->text(), QStringLiteral("Submit"));

    // The button sends again, since the form is back in its editing state. The text was kept, so
    // the second request carries it without any new typing.
    QTest::mouseClick(submitButton(), Qt::LeftButton);
    ASSERT_EQ(service.count(), 2);
    EXPECT_EQ(service.request(1).feedback, QStringLiteral("Great tool"));
    EXPECT_TRUE(window.window()->isVisible());
}

TEST_F(ZRFeedbackViewControllerTests, CancelClosesTheWindowWithoutSending)
{
    type(QStringLiteral("Never mind"));
    QTest::mouseClick(cancelButton(), Qt::LeftButton);

    EXPECT_FALSE(window.window()->isVisible());
    EXPECT_EQ(service.count(), 0);
}

TEST_F(ZRFeedbackViewControllerTests, OtherSendersAreIgnored)
{
    type(QStringLiteral("Hello"));
    // There is text to send, so only the sender can stop these calls: neither a widget that isn't
    // one of the buttons nor a null sender may submit or close.
    form->buttonClicked(textView());
    form->buttonClicked(nullptr);

    EXPECT_EQ(service.count(), 0);
    EXPECT_TRUE(window.window()->isVisible());
}

TEST_F(ZRFeedbackViewControllerTests, AnswerAfterTheFormIsGoneIsDropped)
{
    submit(QStringLiteral("Hello"));
    // Takes the form away while its request is still open. The service keeps the completion, so
    // finish below calls it with no form left to update.
    window.setContentViewController(nullptr);

    service.finish(0, true);
    // There is no visible change to wait for, so this just gives a queued answer time to run.
    QTest::qWait(50);
    EXPECT_TRUE(alerts.alerts().isEmpty());
}

TEST_F(ZRFeedbackViewControllerTests, OfflineServiceReportsFailure)
{
    RecordingLogger logger;
    ZRGatewayAPIWebService offline(logger);
    // Declared after its service, so it is destroyed first and never outlives the object it was
    // given.
    ZRFeedbackViewController offlineForm(offline);
    offlineForm.show();
    offlineForm.findChild<QPlainTextEdit*>(QStringLiteral("textView"))->setPlainText(QStringLiteral("Hello"));
    QTest::mouseClick(offlineForm.findChild<QPushButton*>(QStringLiteral("submitButton")), Qt::LeftButton);

    // Waits for the alert because waitForIdle looks at the fixture's own form, not at this one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.alerts().isEmpty(); }, 5000));
    EXPECT_FALSE(offlineForm.findChild<QLabel*>(QStringLiteral("successText"))->isVisible());
}

// The parameter picks the way out: true sends feedback and then presses Close, false presses
// Cancel.
class ZRFeedbackSheetTests : public ::testing::TestWithParam<bool>
{};

TEST_P(ZRFeedbackSheetTests, ShownAsASheetTheFormEndsTheSheet)
{
    const bool afterSending = GetParam();
    ScriptedGatewayWebService service;
    WindowController parent;
    parent.setContentViewController(new ViewController);
    parent.showWindow();
    auto* form = new ZRFeedbackViewController(service);
    // A QPointer turns null when the sheet is destroyed, which lets the end of the test check for
    // that without touching a dead object.
    QPointer<SheetWindow> sheet = parent.contentViewController()->presentAsSheet(form);
    // The spy must be connected before the click that ends the sheet, or it would miss the signal.
    QSignalSpy ended(sheet.data(), &SheetWindow::sheetEnded);
    checkShownWindow(sheet.data());

    auto* submit = form->findChild<QPushButton*>(QStringLiteral("submitButton"));
    if (afterSending) {
        form->findChild<QPlainTextEdit*>(QStringLiteral("textView"))->setPlainText(QStringLiteral("Hi"));
        QTest::mouseClick(submit, Qt::LeftButton);
        service.finish(0, true);
        // The label change shows that the answer has arrived. Clicking sooner would hit a disabled
        // button and the sheet would stay open.
        ASSERT_TRUE(QTest::qWaitFor([&] { return submit->text() == QStringLiteral("Close"); }, 5000));
        QTest::mouseClick(submit, Qt::LeftButton);
    } else {
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    }

    // The signal must come exactly once and by the time the click returns, while the sheet itself
    // may be deleted later, in the event loop. The parent window has to stay open.
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet.isNull(); }, 5000));
    EXPECT_TRUE(parent.window()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, ZRFeedbackSheetTests, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "close" : "cancel"); });

TEST(ZRFeedbackStoryboardTests, StoryboardGivesTheFormAsWindowAndAlone)
{
    // Each storyboard test registers for itself, so either can run alone or first.
    registerFeedbackStoryboard();
    const Storyboard storyboard = Storyboard::named(QStringLiteral("Feedback"));

    const auto window = controllerCast<WindowController>(storyboard.instantiateInitialController());
    ASSERT_NE(window, nullptr);
    EXPECT_NE(qobject_cast<ZRFeedbackViewController*>(window->contentViewController()), nullptr);
    // The named controller is the bare form with no window around it, so a caller can present it
    // in its own way.
    EXPECT_NE(controllerCast<ZRFeedbackViewController>(
                  storyboard.instantiateController(QStringLiteral("ZRFeedbackViewController"))),
              nullptr);
}

TEST(ZRFeedbackStoryboardTests, FeedbackWindowOpensCentredOnTheScreen)
{
    registerFeedbackStoryboard();
    const auto window =
        controllerCast<WindowController>(Storyboard::named(QStringLiteral("Feedback")).instantiateInitialController());
    ASSERT_NE(window, nullptr);

    window->showWindow();

    checkShownWindow(window->window());
    // Checked after showing, as the position on the screen is what counts here.
    expectCentred(window->window());
}

} // namespace
