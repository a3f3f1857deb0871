/*
 * Drives the chat window with key presses and clicks and checks its rows, its input state, its
 * scrolling and its alerts. Incoming messages come from the fixture's simulated session, whose
 * manual clock the tests advance; outgoing ones go to a scripted web service that records them and
 * can be told to fail. Both paths finish asynchronously, so tests wait on a condition before they
 * check the widgets. Two tests remove the chat while a send or its alert is still unfinished. The
 * tests at the end need no session and check a single cell, the header text and the storyboard.
 */
#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "PollingWindowFixture.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKPollingWindows/ZRChatCustomView.h"
#include "ZKPollingWindows/ZRChatTableCellView.h"
#include "ZKPollingWindows/ZRChatViewController.h"
#include "ZKPollingWindows/ZRPollingWindowsStoryboards.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "support/ScriptedAlertResponder.h"
#include "support/ScriptedVelaWebService.h"
#include "support/WindowCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// The sender is the same each time, so cases differ in role, text and date alone. The date stays
// null where a test does not look at the time.
ZRVelaChatMessage message(ZRVelaParticipantRole role, const QString& text, const QDateTime& date = {})
{
    ZRVelaChatMessage result;
    result.text = text;
    result.date = date;
    result.sender.firstName = u"Ana"_s;
    result.sender.lastName = u"Silva"_s;
    result.sender.role = role;
    return result;
}

class ZRChatViewControllerTests : public PollingWindowFixture
{
protected:
    ZRChatViewControllerTests()
    {
        // The chat gets this scripted service, not the fixture's webService, so what it sends can
        // be counted. The pointer is not deleted here, and a test that clears the window's content
        // controller must not use chat afterwards.
        chat = new ZRChatViewController(service, ZRAvatarService::sharedInstance(), center);
        window.setContentViewController(chat);
    }

    // The widgets are found by object name, so renaming one in the controller makes these return
    // null.
    QLineEdit* field() const { return chat->findChild<QLineEdit*>(u"messageTextField"_s); }
    QPushButton* sendButton() const { return chat->findChild<QPushButton*>(u"sendButton"_s); }
    QScrollBar* scrollBar() const { return chat->findChild<QScrollArea*>(u"tableView"_s)->verticalScrollBar(); }
    // Searches anew on each call, so rows added since the last call are included.
    QList<ZRChatTableCellView*> rows() const { return chat->findChildren<ZRChatTableCellView*>(); }

    // One poll in which a participant sends one chat message.
    void pollWithOneChatMessage(int number)
    {
        // Counting from the present size lets a test call this repeatedly.
        const qsizetype before = session->getChatMessages().size();
        auto question = std::make_shared<ZRMultipleChoiceQuestion>();
        question->setGuid(u"q%1"_s.arg(number));
        question->addAnswer(ZRAnswer(u"Yes"_s));
        question->addAnswer(ZRAnswer(u"No"_s));
        session->addQuestion(question);
        // The completion writes through a reference to this local, possibly from another thread,
        // so the flag is atomic and is waited for before going on.
        std::atomic_bool opened = false;
        session->openPolling(question->guid(), [&](bool, const std::optional<ZRServiceError>&) { opened = true; });
        ASSERT_TRUE(waitFor([&] { return opened.load(); }));
        // The clock is manual: advancing it brings the simulated message due without any real
        // waiting.
        clock.advance(std::chrono::seconds(ZRSimulatedPolling::kChatMessageSeconds));
        ASSERT_TRUE(waitFor([&] { return session->getChatMessages().size() == before + 1; }));
        session->closePolling();
        // The next call opens a new poll, so this one has to be fully closed, with no task left
        // running.
        ASSERT_TRUE(waitFor([&] { return !session->polling() && !session->isAnyTaskInProgress(); }));
        // The chat keeps its own list, which can trail the session's, so a caller may look at the
        // rows only after this wait.
        ASSERT_TRUE(waitFor([&] { return chat->chatMessages().size() == before + 1; }));
    }
    void type(const QString& text)
    {
        // Key clicks insert into the text already there, so old text goes first.
        field()->clear();
        QTest::keyClicks(field(), text);
    }

    // Members are destroyed in reverse order, so the service, which the chat was given, outlives
    // the window.
    ScriptedVelaWebService service;
    WindowController window;
    ZRChatViewController* chat = nullptr;
};

TEST_F(ZRChatViewControllerTests, SendIsEnabledOnlyForTextThatIsNotBlank)
{
    window.showWindow();
    EXPECT_TRUE(chat->chatMessages().isEmpty());
    EXPECT_TRUE(chat->findChild<QLabel*>(u"emptyLabel"_s)->isVisible());
    EXPECT_FALSE(sendButton()->isEnabled());
    type(u"   "_s);
    EXPECT_FALSE(sendButton()->isEnabled());
    type(u" hello "_s);
    EXPECT_TRUE(sendButton()->isEnabled());
    // Clearing from code sends no key event, so the button has to follow the text itself and not
    // the typing.
    field()->clear();
    EXPECT_FALSE(sendButton()->isEnabled());
    ::checkShownWindow(window.window(), u"empty"_s);
}

TEST_F(ZRChatViewControllerTests, ASimulatedSessionShowsItsMessagesAndSendsNothing)
{
    chat->setPollingSession(session);
    window.showWindow();
    pollWithOneChatMessage(1);
    // A QPointer turns null when its row is deleted. A plain pointer could match a rebuilt row
    // placed at the same address.
    const QPointer<ZRChatTableCellView> shownFirst = rows().value(0);
    pollWithOneChatMessage(2);
    ASSERT_EQ(rows().size(), 2);
    EXPECT_EQ(rows().first(), shownFirst.data()) << "a new message rebuilt the rows shown";
    EXPECT_FALSE(chat->findChild<QLabel*>(u"emptyLabel"_s)->isVisible());
    const ZRVelaChatMessage& first = chat->chatMessages().first();
    const auto* firstRow = rows().first();
    EXPECT_EQ(firstRow->findChild<QLabel*>(u"messageLabel"_s)->text(), first.text);
    EXPECT_EQ(firstRow->findChild<QLabel*>(u"senderLabel"_s)->text(), first.sender.displayName());
    // The simulated message comes from a learner, whose bubble has the small leading margin.
    EXPECT_EQ(firstRow->leadingConstraint(), 5);

    ScriptedAlertResponder alerts;
    type(u"Two minutes left"_s);
    // The button and the Return key are tried in turn, which is why two alerts are expected. The
    // text survives both.
    sendButton()->click();
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_TRUE(service.chatMessages().isEmpty());
    ASSERT_EQ(alerts.alerts().size(), 2) << "each send says why nothing went out";
    EXPECT_EQ(alerts.alerts().first().message, u"A simulated session sends no chat messages: nobody receives them."_s);
    EXPECT_EQ(field()->text(), u"Two minutes left"_s);
    EXPECT_TRUE(field()->isEnabled());
    EXPECT_TRUE(sendButton()->isEnabled());
    ::checkShownWindow(window.window(), u"messages"_s);
}

TEST_F(ZRChatViewControllerTests, ASentMessageEmptiesTheFieldAndAFailedOneKeepsItAndSaysSo)
{
    // With simulated polling disallowed, a send reaches the service instead of ending in the alert
    // of the test above.
    session->setAllowSimulated(false);
    chat->setPollingSession(session);
    window.showWindow();
    ScriptedAlertResponder alerts;

    type(u" See slide 4 "_s);
    QTest::keyClick(field(), Qt::Key_Return);
    // Checked before any event is processed, so the completion cannot yet have enabled the field
    // again.
    EXPECT_FALSE(field()->isEnabled()) << "input waits for the send to end";
    EXPECT_FALSE(sendButton()->isEnabled());
    ASSERT_TRUE(waitFor([&] { return field()->isEnabled(); }));
    EXPECT_EQ(service.chatMessages(), QStringList{u" See slide 4 "_s}) << "the whole text, not trimmed";
    EXPECT_EQ(field()->text(), u""_s);
    // The field is usable again but empty, so the button stays off; after the failed send below,
    // the kept text turns it on.
    EXPECT_FALSE(sendButton()->isEnabled());
    EXPECT_TRUE(alerts.alerts().isEmpty());

    service.setChatSendsSucceed(false);
    type(u"Are you there?"_s);
    sendButton()->click();
    ASSERT_TRUE(waitFor([&] { return field()->isEnabled(); }));
    EXPECT_EQ(field()->text(), u"Are you there?"_s);
    EXPECT_TRUE(sendButton()->isEnabled());
    ASSERT_EQ(alerts.alerts().size(), 1);
    EXPECT_EQ(alerts.alerts().first().title, u"Corvina"_s);
    EXPECT_EQ(alerts.alerts().first().message, u"Your message could not be sent."_s);

    // Return with blank text sends nothing.
    type(u"  "_s);
    QTest::keyClick(field(), Qt::Key_Return);
    // The two are the delivered message and the failed one, since the service records a failed
    // send as well.
    EXPECT_EQ(service.chatMessages().size(), 2);
    EXPECT_TRUE(field()->isEnabled());
}

TEST_F(ZRChatViewControllerTests, ANewMessageScrollsToTheEndOnlyWhileTheEndIsShown)
{
    chat->setPollingSession(session);
    window.showWindow();
    // A low window makes the list overflow after few messages.
    window.window()->resize(420, 420);
    int polls = 0;
    // A maximum of 0 means that everything still fits. The limit of twelve polls ends the loop if
    // the list never overflows.
    while (scrollBar()->maximum() == 0 && polls < 12)
        pollWithOneChatMessage(++polls);
    ASSERT_GT(scrollBar()->maximum(), 0) << "the messages fill more than the list";
    EXPECT_EQ(scrollBar()->value(), scrollBar()->maximum());

    pollWithOneChatMessage(++polls);
    // The new row changes the maximum only once it is laid out, so the position is waited for.
    ASSERT_TRUE(waitFor([&] { return scrollBar()->value() == scrollBar()->maximum(); }));

    scrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    ASSERT_EQ(scrollBar()->value(), 0);
    pollWithOneChatMessage(++polls);
    // Gives a queued scroll the chance to run; without this the check could pass too early.
    QCoreApplication::processEvents();
    EXPECT_EQ(scrollBar()->value(), 0) << "a presenter reading older messages is left there";
    ::checkShownWindow(window.window(), u"scrolled"_s);
}

TEST_F(ZRChatViewControllerTests, ASendEndingAfterTheWindowWasDeletedIsDropped)
{
    session->setAllowSimulated(false);
    chat->setPollingSession(session);
    window.showWindow();
    type(u"Last words"_s);
    // The join means that the post has returned while the main queue has not run since, so an
    // update queued by it is still waiting when the chat is removed below.
    std::thread([this] { center.post(kNotificationChatMessageReceived, ZRVelaChatMessage{}); }).join();
    sendButton()->click();
    window.setContentViewController(nullptr);
    QCoreApplication::processEvents();
    // Removing the chat does not take back the send: the service still gets it.
    ASSERT_EQ(service.chatMessages().size(), 1);
    // The completion's thread hands its work to the main queue, which drops it.
    ASSERT_TRUE(waitFor([&] { return service.completedCalls() == 1; }));
    QCoreApplication::processEvents();
}

// The send-failure alert is still up when the session ends and the window's owner drops the chat.
TEST_F(ZRChatViewControllerTests, TheChatGoesWhileItsSendFailureAlertIsUp)
{
    session->setAllowSimulated(false);
    chat->setPollingSession(session);
    window.showWindow();
    ScriptedAlertResponder alerts;
    // Alerts now stay unanswered until answerHeld, which keeps this one up while the chat is
    // removed.
    alerts.holdAnswers();
    service.setChatSendsSucceed(false);
    type(u"Are you there?"_s);
    sendButton()->click();
    ASSERT_TRUE(waitFor([&] { return alerts.heldCount() == 1; }));
    // Input comes back when the send ends, not when the alert is answered.
    EXPECT_TRUE(field()->isEnabled());

    window.setContentViewController(nullptr);
    QCoreApplication::processEvents();
    // The answer arrives after the chat has gone. It must not touch the chat or raise a second
    // alert.
    alerts.answerHeld();
    QCoreApplication::processEvents();
    EXPECT_EQ(alerts.alerts().size(), 1);
}

TEST(ZRChatTableCellView, BubblesSitByRoleInTheirColoursAndShowTextsPlainly)
{
    // The margins mirror each other: 60 before and 5 after push an instructor's bubble to the
    // trailing side, and a learner's has them swapped.
    struct Case {
        ZRVelaParticipantRole role;
        int leading;
        int trailing;
        QColor border;
        QColor background;
    };
    const QList<Case> cases = {
        {ZRVelaParticipantRole::instructor, 60, 5, ZRNamedColors::chatInstructorBorder(),
         ZRNamedColors::chatInstructorBackground()},
        {ZRVelaParticipantRole::learner, 5, 60, ZRNamedColors::chatLearnerBorder(),
         ZRNamedColors::chatLearnerBackground()},
    };
    for (const Case& expected : cases) {
        ZRChatTableCellView cell;
        // By default a QLabel detects markup and would show a bold x. The tags have to appear as
        // typed, because the text comes from other people.
        const ZRVelaChatMessage shown = message(expected.role, u"<b>x</b>"_s);
        cell.setMessage(shown, ZRChatViewController::headerDetail(shown), {});
        EXPECT_EQ(cell.leadingConstraint(), expected.leading);
        EXPECT_EQ(cell.trailingConstraint(), expected.trailing);
        EXPECT_EQ(cell.chatView()->borderColor(), expected.border);
        EXPECT_EQ(cell.chatView()->backgroundColor(), expected.background);
        const auto* text = cell.findChild<QLabel*>(u"messageLabel"_s);
        EXPECT_EQ(text->text(), u"<b>x</b>"_s);
        EXPECT_EQ(text->textFormat(), Qt::PlainText);
        // Sender names come from outside too, so the rule covers all labels of the cell.
        for (const QLabel* label : cell.findChildren<QLabel*>())
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
    EXPECT_EQ(ZRChatCustomView().borderColor(), QColor(Qt::transparent));
}

TEST(ZRChatViewController, TheHeaderGivesTheRoleAndTheTime)
{
    // The times show the 12-hour form without a leading zero: 21:40 becomes 9:40 PM. The text
    // opens with a comma so that it can follow a name.
    const QDateTime morning(QDate(2026, 3, 2), QTime(9, 5));
    const QDateTime evening(QDate(2026, 3, 2), QTime(21, 40));
    EXPECT_EQ(ZRChatViewController::headerDetail(message(ZRVelaParticipantRole::learner, {}, morning)),
              u", Learner, 9:05 AM"_s);
    EXPECT_EQ(ZRChatViewController::headerDetail(message(ZRVelaParticipantRole::instructor, {}, evening)),
              u", Instructor, 9:40 PM"_s);
}

TEST(PollingWindowsStoryboards, ChatWindowIsTheInitialControllerOfItsStoryboard)
{
    // Registration comes first, as the lookup by name below relies on it.
    registerPollingWindowsStoryboards();
    const auto controller =
        controllerCast<WindowController>(Storyboard::named(u"ChatWindow"_s).instantiateInitialController());
    ASSERT_TRUE(controller);
    EXPECT_TRUE(qobject_cast<ZRChatViewController*>(controller->contentViewController()));
}

} // namespace
