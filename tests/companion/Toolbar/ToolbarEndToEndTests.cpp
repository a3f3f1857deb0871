/*
 * Drives the started companion by mouse clicks, menu items and socket messages, and checks what
 * reaches a fake PowerPoint. The fixture builds the service root on a test platform, waits for the
 * start-up to finish and keeps the main window's toolbar, which the tests click by object name. A
 * click runs the companion's code, which sends macros to the fake; the tests read back macro names
 * and the slides in the fake's state. Messages from PowerPoint go the other way, over a loopback
 * connection. Later effects arrive through the event loop, so the tests wait on conditions.
 */
#include "AppDelegate.h"
#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "AppKit/ZRMainWindowController.h"
#include "AppleScript/ZRScriptRunner.h"
#include "CompanionServices.h"
#include "Foundation/NotificationCenter.h"
#include "Lectern/ZRLecternViewController.h"
#include "PowerPoint Setup/ZRPowerPointMessenger.h"
#include "PowerPoint Setup/ZRPowerPointSocketServer.h"
#include "Toolbar/ZRToolbarViewController.h"
#include "UI/Buttons/ZRRibbonButtonCell.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKDataObjects/ZRQuestion.h"
#include "ZKMobileResponses/Window/ZRMobileResponsesStoryboard.h"
#include "ZKMobileResponses/ZKMobileResponsesNotifications.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKPollingWindows/ZRPollingWindowsStoryboards.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSignIn/Window/ZRSignInStoryboard.h"
#include "ZKSignIn/ZKSignInNotifications.h"
#include "ZKSignIn/ZRSignInController.h"
#include "ZKSignIn/ZRSignInInfo.h"
#include "ZKWebService/ZRServerURLs.h"
#include "support/CompanionTestPlatform.h"
#include "support/FakePowerPoint.h"
#include "support/FakeProgressDisplay.h"
#include "support/FreePort.h"
#include "support/LoopbackClient.h"
#include "support/ScriptedAlertResponder.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

namespace {

const QString kStripName = QStringLiteral("endToEndStrip");

// Finds a window by the name of a widget inside it, or by its own name, since a test knows the
// button it wants and not the window. Hidden windows are passed over, so null also means that the
// window exists but has been closed.
QWidget* shownTopLevel(const QString& childName)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && (window->objectName() == childName || window->findChild<QWidget*>(childName)))
            return window;
    }
    return nullptr;
}

// The whole companion, started as the program starts, against the fake PowerPoint; the
// presenter works the toolbar. The sign-in and session windows speak on the process's default
// centre, the program's one centre, which the test platform keeps apart: their notifications
// are handed on to it.
class ToolbarEndToEndTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here leaves m_root null. GoogleTest then skips the test body but
        // still runs TearDown.
        ASSERT_TRUE(m_fake.isValid());
        registerSignInStoryboard();
        registerMobileResponsesStoryboard();
        registerPollingWindowsStoryboards();
        if (Storyboard::named(ZRToolbarViewController::kLecternStoryboardName)
                .instantiateController(ZRToolbarViewController::kLecternWindowIdentifier)
            == nullptr) {
            Storyboard::registerController(ZRToolbarViewController::kLecternStoryboardName,
                                           ZRToolbarViewController::kLecternWindowIdentifier, [] {
                                               auto strip = std::make_unique<WindowController>();
                                               strip->window()->setObjectName(kStripName);
                                               return strip;
                                           });
        }
        NotificationCenter& programCentre = NotificationCenter::defaultCenter();
        m_bridge.push_back(programCentre.addObserver(kNotificationUserSignedIn, [this](const Notification& n) {
            // The handler hands on the sign-in details the notification carries; without them
            // nothing is posted.
            if (const ZRSignInInfo* info = n.object(kNotificationUserSignedIn))
                m_platform.center.post(kNotificationUserSignedIn, *info);
        }));
        m_bridge.push_back(programCentre.addObserver(kNotificationUserSignedOut, [this](const Notification&) {
            m_platform.center.post(kNotificationUserSignedOut, ZRSignInInfo{});
        }));
        m_bridge.push_back(programCentre.addObserver(kNotificationSimulatedSessionStarted, [this](const Notification&) {
            m_platform.center.post(kNotificationSimulatedSessionStarted);
        }));

        ZRSettingsController& settings = m_platform.settings;
        // Port and region are saved before the root is built, so the start-up already works with
        // them. A free port keeps the messenger clear of another process's listener.
        settings.systemSettings().setPowerPointSocketPort(freePort());
        settings.systemSettings().setRegion(ZRServerURLs::defaultRegion().id);
        settings.saveSettings();
        m_root = std::make_unique<CompanionServices>(m_platform.platform(&m_runner));
        // The spy is connected before the launch, but its wait counts only a signal that arrives
        // while it runs the event loop, so the start-up has to finish after the launch call has
        // returned.
        QSignalSpy startedUp(&m_root->appDelegate(), &AppDelegate::startUpFinished);
        m_root->appDelegate().applicationDidFinishLaunching();
        ASSERT_TRUE(startedUp.wait(15000)) << "the start-up did not finish";
        // The end of the start-up does not mean that the add-in has answered. The proxy holding
        // ten chart colours is the sign of that answer, and a test that began earlier could mix
        // its own macros with those of the start-up.
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_root->proxy().chartColors().size() == 10; }, 15000))
            << "the add-in did not answer the start-up";
        ASSERT_TRUE(m_root->appDelegate().mainWindowController());
        // The cast gives null when the main window holds another kind of controller, which the
        // assertion below turns into a failed set-up.
        m_toolbar = qobject_cast<ZRToolbarViewController*>(
            m_root->appDelegate().mainWindowController()->contentViewController());
        ASSERT_TRUE(m_toolbar);
    }

    void TearDown() override
    {
        // The handlers capture this fixture and post on the platform's centre, so their tokens go
        // before anything else is taken down.
        m_bridge.clear();
        // The account is shared by the whole process: left in place, it would have the next test
        // start signed in.
        ZRAccountInfo::sharedInfo().setUserAccount(nullptr);
        // The root is missing when the set-up failed before building it. Otherwise it is stopped
        // while its parts still exist, then destroyed, and the last call runs the events that were
        // still queued.
        if (m_root)
            m_root->stop();
        m_root.reset();
        QCoreApplication::processEvents();
    }

    // The name has to be that of a button under the toolbar, because callers use the returned
    // pointer at once.
    ZRRibbonButtonCell* button(const QString& name) const { return m_toolbar->findChild<ZRRibbonButtonCell*>(name); }
    void click(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Through the sign-in window.
    void signInOffline()
    {
        // Callers wrap this helper in ASSERT_NO_FATAL_FAILURE: an ASSERT in here returns from the
        // helper only, and the test would otherwise go on signed out. The window is looked up
        // straight after the click, so it must open before the click returns.
        click(QStringLiteral("signInSignOutButton"));
        QWidget* signIn = shownTopLevel(QStringLiteral("workOfflineButton"));
        ASSERT_TRUE(signIn) << "the sign-in window is not shown";
        QTest::keyClicks(signIn->findChild<QLineEdit*>(QStringLiteral("firstNameField")), QStringLiteral("Ada"));
        QTest::keyClicks(signIn->findChild<QLineEdit*>(QStringLiteral("lastNameField")), QStringLiteral("Byron"));
        QTest::keyClicks(signIn->findChild<QLineEdit*>(QStringLiteral("offlineEmailField")),
                         QStringLiteral("ada@example.org"));
        QTest::mouseClick(signIn->findChild<QWidget*>(QStringLiteral("workOfflineButton")), Qt::LeftButton);
        // The button's label is the toolbar's own sign that it has heard of the sign-in, which
        // reaches it through the bridged notification. Waiting for it also proves that the bridge
        // works.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return button(QStringLiteral("signInSignOutButton"))->text() == QStringLiteral("Sign Out"); },
            5000));
        EXPECT_FALSE(shownTopLevel(QStringLiteral("workOfflineButton"))) << "the sign-in window stayed open";
    }
    // Through the session window.
    void startSimulatedSession()
    {
        // The button that opens the session window is hidden once a session runs, so this needs a
        // toolbar with no session.
        click(QStringLiteral("mobileResponsesButton"));
        QWidget* sessionWindow = shownTopLevel(QStringLiteral("simulatedSessionButton"));
        ASSERT_TRUE(sessionWindow) << "the session window is not shown";
        QTest::mouseClick(sessionWindow->findChild<QWidget*>(QStringLiteral("simulatedSessionButton")), Qt::LeftButton);
        // The save button takes the place of the mobile responses button while a session runs; its
        // appearance shows that the start has reached the toolbar.
        ASSERT_TRUE(QTest::qWaitFor([this] { return button(QStringLiteral("saveButton"))->isVisible(); }, 5000));
        EXPECT_FALSE(button(QStringLiteral("mobileResponsesButton"))->isVisible());
        EXPECT_TRUE(m_root->session().allowSimulated());
    }
    void chooseSlide(int tag)
    {
        // Picks a menu item by the tag in its data, not by its title or place. Separators are
        // skipped because an item without data reads as tag 0. When no item has the tag nothing is
        // triggered, and the caller's wait for a refresh is what fails.
        for (QAction* item : m_toolbar->menuQuestions()->actions()) {
            if (!item->isSeparator() && item->data().toInt() == tag)
                item->trigger();
        }
    }
    QJsonArray slides() const
    {
        // The state is read afresh on each call, so a wait that calls this sees new slides as they
        // arrive. A missing key gives an empty array and no error.
        return m_fake.state()
            .value(QStringLiteral("presentation"))
            .toObject()
            .value(QStringLiteral("slides"))
            .toArray();
    }
    QJsonObject slide(const QString& guid) const
    {
        // An empty object stands for no such slide, so callers can test isEmpty() or simply find a
        // key missing while they wait.
        for (const QJsonValue& value : slides()) {
            if (value.toObject().value(QStringLiteral("guid")).toString() == guid)
                return value.toObject();
        }
        return {};
    }
    static QString macroGuid(const ZRVelaPollingSession::QuestionPointer& question)
    {
        // Slides carry the question's guid in capitals and without dashes: 0a1b2c3d-4e5f would
        // become 0A1B2C3D4E5F. A lookup with the question's own spelling would not match.
        return question->guid().toUpper().remove(u'-');
    }
    // The count covers the fake's recorded names so far, start-up included, so tests take it
    // before an action and compare afterwards.
    qsizetype macroCount(const QString& name) const { return m_fake.macroNames().count(name); }

    // The order of these members matters: the fake and the runner are built from the platform's
    // settings, and the root from the platform and the runner. Destruction runs the other way, so
    // the root goes before what it uses.
    CompanionTestPlatform m_platform;
    FakePowerPoint m_fake{m_platform.settings};
    ZRScriptRunner m_runner{m_platform.settings.systemSettings(), m_platform.logger};
    // Index 0 answers an alert with its first button as soon as it is shown, unless a test holds
    // the answers.
    ScriptedAlertResponder m_alerts{0};
    std::unique_ptr<CompanionServices> m_root;
    // Borrowed from the root's main window controller; not to be used once m_root is reset.
    ZRToolbarViewController* m_toolbar = nullptr;
    std::vector<ObserverToken> m_bridge;
};

// One long run in the order a presenter would work: sign in, insert slides, refresh, start a
// session, run the show, end it, ask for help. Each part relies on the state the part before it
// left.
TEST_F(ToolbarEndToEndTests, APresenterPreparesAndRunsAPolledPresentationFromTheToolbar)
{
    using Tag = ZRToolbarViewController::SlideTag;
    QWidget* toolbarWindow = m_toolbar->window();
    ASSERT_TRUE(toolbarWindow->isVisible());

    ASSERT_NO_FATAL_FAILURE(signInOffline());

    // One slide of each kind from the add-slide menu.
    const qsizetype slidesBefore = slides().size();
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString picturePath = m_platform.folder.filePath(QStringLiteral("floor plan.png"));
    ASSERT_TRUE(picture.save(picturePath, "PNG"));
    // The hot spot item asks for a picture file, and the platform answers with this one, so it
    // must be set before the loop reaches that tag. The space in the name checks that the path
    // survives the trip through the macro.
    m_platform.setChosenImageFile(picturePath);
    // The checks below find a question by its position in this list: 4 is the hot spot, 6
    // true/false, 7 the join slide and 10 the team ranking. Reordering the tags means changing
    // those indices and slideTypes too.
    const QList<int> tags{Tag::multipleChoiceTag, Tag::shortAnswerTag,     Tag::numericResponseTag,
                          Tag::wordCloudTag,      Tag::hotSpotTag,         Tag::multipleSelectTag,
                          Tag::trueFalseTag,      Tag::joinInformationTag, Tag::participantLeadersTag,
                          Tag::teamLeadersTag,    Tag::teamRankingTag};
    for (const int tag : tags) {
        // Each insert is followed by a delayed refresh. Waiting for exactly one more before the
        // next insert ties each refresh to its own tag and keeps two inserts from sharing one.
        const qsizetype refreshes = macroCount(QStringLiteral("SendSelectedSlides"));
        chooseSlide(tag);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return macroCount(QStringLiteral("SendSelectedSlides")) == refreshes + 1; }, 5000))
            << "no after-insert refresh for tag " << tag;
    }
    // The list is a copy taken now, so its indices stay fixed through the refresh and the session
    // that follow.
    const QList<ZRVelaPollingSession::QuestionPointer> questions = m_root->session().questions();
    ASSERT_EQ(questions.size(), tags.size());
    ASSERT_EQ(slides().size(), slidesBefore + tags.size());
    // Runs parallel to tags. Multiple choice and multiple select share a slide type, so it occurs
    // at both 0 and 5.
    const QStringList slideTypes{QStringLiteral("MultiChoiceSlide"),
                                 QStringLiteral("ShortAnswerSlide"),
                                 QStringLiteral("NumericSlide"),
                                 QStringLiteral("WordCloudSlideV2"),
                                 QStringLiteral("HotSpot"),
                                 QStringLiteral("MultiChoiceSlide"),
                                 QStringLiteral("TrueFalse"),
                                 QStringLiteral("JoinSlide"),
                                 QStringLiteral("VelaParticipantLeaderboardSlide"),
                                 QStringLiteral("VelaTeamMVPSlide"),
                                 QStringLiteral("VelaTeamLeaderboardSlide")};
    for (qsizetype i = 0; i < questions.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject inserted = slide(macroGuid(questions.at(i)));
        ASSERT_FALSE(inserted.isEmpty()) << "the presentation has no slide for the question";
        EXPECT_EQ(inserted.value(QStringLiteral("questionText")).toString(), questions.at(i)->questionText());
        EXPECT_EQ(inserted.value(QStringLiteral("slideType")).toString(), slideTypes.at(i));
    }
    // The answers are joined by line breaks, so four placeholders give three breaks and four
    // parts.
    EXPECT_EQ(slide(macroGuid(questions.at(0))).value(QStringLiteral("answerText")).toString().split(u'\n').size(), 4);
    EXPECT_EQ(slide(macroGuid(questions.at(6))).value(QStringLiteral("answerText")).toString(),
              QStringLiteral("True\nFalse"));
    EXPECT_TRUE(slide(macroGuid(questions.at(0)))
                    .value(QStringLiteral("questionXML"))
                    .toString()
                    .contains(QStringLiteral("Enter answer text here...")));
    EXPECT_EQ(slide(macroGuid(questions.at(4))).value(QStringLiteral("imageFile")).toString(), picturePath);
    // The pictures' addresses are joined by a separator, which occurs once less than there are
    // items: five items would give four separators.
    EXPECT_EQ(
        slide(macroGuid(questions.at(10))).value(QStringLiteral("imageUrls")).toString().count(QStringLiteral("|$|")),
        questions.at(10)->itemsToDisplay() - 1);

    // Refresh: the progress window closes on the add-in's finish of this refresh.
    const qsizetype refreshRuns = macroCount(QStringLiteral("RefreshSlides"));
    click(QStringLiteral("refreshButton"));
    // The cast is unchecked and holds because the test platform gives the root a fake progress
    // display. Its count of hides is the sign that the refresh has ended.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return static_cast<FakeProgressDisplay&>(m_root->progressDisplay()).hides() >= 1; }, 10000));
    EXPECT_EQ(macroCount(QStringLiteral("RefreshSlides")), refreshRuns + 1);
    EXPECT_EQ(m_root->session().questions().size(), tags.size()) << "the refresh changed the session's questions";

    ASSERT_NO_FATAL_FAILURE(startSimulatedSession());
    // The code is kept from the session itself, to be compared with what the join slide is given
    // once the show runs.
    const QString joinCode = m_root->session().getJoinInformation().joinCode;
    ASSERT_FALSE(joinCode.isEmpty());

    // The slide show: the toolbar steps aside for the strip, and the join slide gets the code.
    click(QStringLiteral("slideShowButton"));
    // The proxy learns first that the show is running, and the toolbar hides some time after, so
    // the two are waited for separately.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_root->proxy().slideShowRunning(); }, 15000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toolbarWindow->isVisible(); }, 5000));
    ASSERT_TRUE(m_toolbar->lecternWindowController());
    EXPECT_TRUE(m_toolbar->lecternWindowController()->window()->isVisible());
    // The join details reach the slide after the strip is up; until then the slide has no joinInfo
    // key.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return slide(macroGuid(questions.at(7))).contains(QStringLiteral("joinInfo")); }, 5000));
    const QJsonObject joinInfo = slide(macroGuid(questions.at(7))).value(QStringLiteral("joinInfo")).toObject();
    EXPECT_EQ(joinInfo.value(QStringLiteral("joinCode")).toString(), joinCode);
    EXPECT_EQ(joinInfo.value(QStringLiteral("joinAddress")).toString(), ZRServerURLs::pollingDomain());

    // PowerPoint reports the end of the show.
    LoopbackClient addIn;
    ASSERT_TRUE(addIn.connectTo(m_root->messenger().socketServer().listeningPort()));
    // A message is framed by the bytes 2 and 3. The opening byte is a literal of its own because a
    // hex escape takes in the hex digits that follow: written together, the 5 would become part of
    // the escape.
    addIn.send(QByteArray("\x02") + "5_" + QByteArray("\x03"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return toolbarWindow->isVisible(); }, 5000));
    EXPECT_FALSE(m_toolbar->lecternWindowController());

    // End the session.
    click(QStringLiteral("saveButton"));
    // No wait is needed here: the session has to end within the click itself.
    EXPECT_TRUE(button(QStringLiteral("mobileResponsesButton"))->isVisible());
    EXPECT_FALSE(button(QStringLiteral("saveButton"))->isVisible());
    EXPECT_FALSE(m_root->session().allowSimulated());

    // The application menu's help opens the support page through the toolbar.
    m_root->appDelegate().menu().helpItem()->trigger();
    EXPECT_EQ(m_platform.openedURLs(), QList<QUrl>{QUrl(ZRServerURLs::supportPageURL())});
}

// The strip's failed-open alert stays up while the add-in starts the show again and then ends it:
// the toolbar replaces the strip and then drops it under the alert, and the late answer reaches
// nothing that is gone.
TEST_F(ToolbarEndToEndTests, TheStripGoesWhileItsFailedOpenAlertIsUp)
{
    // Polling needs a slide in the presentation, and the delayed refresh is waited out so that it
    // does not fall into the show.
    const qsizetype refreshes = macroCount(QStringLiteral("SendSelectedSlides"));
    chooseSlide(ZRToolbarViewController::SlideTag::multipleChoiceTag);
    ASSERT_TRUE(QTest::qWaitFor([&] { return macroCount(QStringLiteral("SendSelectedSlides")) > refreshes; }, 5000));
    click(QStringLiteral("slideShowButton"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_toolbar->lecternWindowController() != nullptr; }, 15000));
    // The pointer turns null by itself when the controller is destroyed, which is how the test
    // sees the first strip go without touching freed memory.
    const QPointer<ZRLecternViewController> first =
        qobject_cast<ZRLecternViewController*>(m_toolbar->lecternWindowController()->contentViewController());
    ASSERT_TRUE(first);

    // The add-in sends each message on a connection of its own.
    const auto addInSends = [this](const QByteArray& message) {
        // The client lives only for this call, so its connection closes when the lambda returns. A
        // failed assertion likewise leaves only the lambda; the waits after each message then
        // catch a message that was not sent.
        LoopbackClient addIn;
        ASSERT_TRUE(addIn.connectTo(m_root->messenger().socketServer().listeningPort()));
        ASSERT_TRUE(addIn.send(QByteArray("\x02") + message + QByteArray("\x03")));
    };
    // The add-in asks to open polling on a slide the session has no question for: the opening
    // fails, and its alert waits.
    m_alerts.holdAnswers();
    // The fields are parted by |*#*|. The third is a guid in the slides' form, 32 capital hex
    // digits without dashes, that belongs to no question of the session.
    addInSends("1_ZRSlideActionOpenPolling|*#*|1|*#*|0A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D|*#*|MultiChoiceSlide|*#*|0");
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_alerts.heldCount() == 1; }, 10000));
    EXPECT_EQ(m_alerts.alerts().last().message, QStringLiteral("Unable to open polling."));

    addInSends("16_");
    // The first controller must be destroyed while its alert is still held. Only then is the new
    // strip waited for, so the old one cannot be mistaken for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 10000)) << "the second start kept the first strip";
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_toolbar->lecternWindowController() != nullptr; }, 10000));
    addInSends("5_");
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_toolbar->window()->isVisible(); }, 5000));
    EXPECT_FALSE(m_toolbar->lecternWindowController());

    // The answer now returns to a controller that no longer exists. Running the event loop lets
    // anything it queued happen inside the test, where a use of the dead strip would show.
    m_alerts.answerHeld();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_alerts.heldCount(), 0);
}

// Signing out during a simulated session asks to end it first; after a new sign-in the next
// simulated session polls, and End ends it as the simulated session it is.
TEST_F(ToolbarEndToEndTests, SigningOutEndsASimulatedSessionFirst)
{
    const qsizetype refreshes = macroCount(QStringLiteral("SendSelectedSlides"));
    chooseSlide(ZRToolbarViewController::SlideTag::multipleChoiceTag);
    ASSERT_TRUE(QTest::qWaitFor([&] { return macroCount(QStringLiteral("SendSelectedSlides")) > refreshes; }, 5000));
    ASSERT_EQ(m_root->session().questions().size(), 1);
    // The guid is kept across the sign-out, since the second session polls the same question.
    const QString guid = m_root->session().questions().first()->guid();
    ASSERT_NO_FATAL_FAILURE(signInOffline());
    ASSERT_NO_FATAL_FAILURE(startSimulatedSession());
    ASSERT_TRUE(m_platform.simulated.isRunning());

    click(QStringLiteral("signInSignOutButton"));
    // The responder answers within the click, so the alert is already recorded here. Its answer,
    // index 0, is End Session; Cancel would have left the presenter signed in.
    ASSERT_EQ(m_alerts.alerts().size(), 1) << "signing out did not ask to end the session";
    EXPECT_EQ(m_alerts.alerts().first().title, QStringLiteral("End Session"));
    EXPECT_EQ(m_alerts.alerts().first().buttons,
              (QStringList{QStringLiteral("End Session"), QStringLiteral("Cancel")}));
    // Ending the session comes first and the sign-out follows, so the label changes only after
    // both.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return button(QStringLiteral("signInSignOutButton"))->text() == QStringLiteral("Sign In"); }, 5000));
    EXPECT_FALSE(button(QStringLiteral("saveButton"))->isVisible());
    EXPECT_TRUE(button(QStringLiteral("mobileResponsesButton"))->isVisible());

    ASSERT_NO_FATAL_FAILURE(signInOffline());
    ASSERT_NO_FATAL_FAILURE(startSimulatedSession());
    // Atomic because the completion may run on another thread than the one that waits. It stays
    // false when the opening reports failure, so the wait then runs out.
    std::atomic<bool> opened = false;
    m_root->session().openPolling(guid,
                                  [&opened](bool success, const std::optional<ZRServiceError>&) { opened = success; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.load(); }, 5000)) << "the poll did not open";
    m_root->session().closePolling();
    // Closing the poll goes on after the call returns. End is pressed only when no task is left,
    // so that it meets a session at rest.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_root->session().isAnyTaskInProgress(); }, 5000));

    click(QStringLiteral("saveButton"));
    EXPECT_FALSE(m_platform.simulated.isRunning()) << "End took the live branch";
    EXPECT_FALSE(m_root->session().allowSimulated());
    EXPECT_TRUE(button(QStringLiteral("mobileResponsesButton"))->isVisible());
}

} // namespace
