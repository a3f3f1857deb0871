/*
 * Drives the participant view controller with real widgets, simulated or scripted polling and an
 * image downloader that answers only when a test tells it to. The fixture builds the window, hands
 * over a session and reads the results back from the child widgets by object name. Handing over a
 * session is followed by a run of the event loop, so that queued refreshes are done before the
 * checks; later changes, such as teams starting or ending, are awaited with waitFor. The team menu
 * has one entry more than teams(), so the team at index 1 is menu entry 2.
 */
#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "Foundation/Dispatch.h"
#include "PollingWindowFixture.h"
#include "ZKAvatar/ZKAvatar/Avatar/ZRAvatarService.h"
#include "ZKPolling/ZKPollingNotifications.h"
#include "ZKPollingWindows/ZRParticipantList.h"
#include "ZKPollingWindows/ZRParticipantTableCellView.h"
#include "ZKPollingWindows/ZRParticipantViewController.h"
#include "ZKPollingWindows/ZRPollingWindowsStoryboards.h"
#include "ZKPollingWindows/ZRStartTeamsViewController.h"
#include "ZKUI/ZRThemeButtonCell.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "ZKWebService/ZRImageDownloaderProtocol.h"
#include "ZKWebService/ZRServerURLs.h"
#include "support/ScriptedVelaWebService.h"
#include "support/WindowCheck.h"

#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Keeps each download's completion until the test answers it.
class HeldImageDownloader final : public ZRImageDownloaderProtocol
{
public:
    QList<QUrl> urls;
    QList<Completion> completions;

    // Returns without answering. A url and its completion share an index in the two lists, so a
    // test can answer a certain request as late as it likes.
    void loadData(const QUrl& url, Completion completion) override
    {
        urls.append(url);
        completions.append(std::move(completion));
    }
};

QByteArray pngData()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

class ZRParticipantViewControllerTests : public PollingWindowFixture
{
protected:
    // Registration has to come before a storyboard is looked up by name, as the last test does.
    ZRParticipantViewControllerTests() { registerPollingWindowsStoryboards(); }

    // The window goes first, in the destructor body, because the controller works with avatars and
    // images, which are destroyed only after it. Deleting null is fine for a test that opened no
    // window.
    ~ZRParticipantViewControllerTests() override
    {
        delete window;
        // The region is shared by the whole process; left set, it would carry over into the next
        // test.
        ZRServerURLs::setCurrentRegion(std::nullopt);
    }

    // May be called again once the window is deleted: it replaces both pointers but keeps the
    // downloader, so recorded requests add up over both windows. loadViewIfNeeded creates the
    // child widgets that the helpers look up.
    void makeWindow(ZRVelaWebServiceProtocol& service)
    {
        window = new WindowController;
        participants = new ZRParticipantViewController(service, simulated, avatars, images, center);
        window->setContentViewController(participants);
        participants->loadViewIfNeeded();
    }

    void showSession(std::shared_ptr<ZRVelaPollingSession> shown)
    {
        participants->setPollingSession(std::move(shown));
        QCoreApplication::processEvents();
    }

    // A session that polls at the service (not simulated).
    std::shared_ptr<ZRVelaPollingSession> serviceSession()
    {
        auto service = std::make_shared<ZRVelaPollingSession>(center, simulated, clock, logger);
        service->setAllowSimulated(false);
        // Keeps the session alive for the rest of the test, even after another one is shown.
        serviceSessions.append(service);
        return service;
    }

    template <class T>
    T* child(const char* name) const
    {
        return participants->findChild<T*>(QString::fromLatin1(name));
    }
    QString countLine() const { return child<QLabel>("participantCountLabel")->text(); }
    QPushButton* button() const { return child<QPushButton>("btnStartTeams"); }
    QComboBox* popUp() const { return child<QComboBox>("popUpButtonTeamNames"); }
    // Null when the table has no such row or the cell holds another type of widget.
    ZRParticipantTableCellView* row(int index) const
    {
        return qobject_cast<ZRParticipantTableCellView*>(child<QTableWidget>("tableView")->cellWidget(index, 0));
    }

    // QComboBox emits activated only for a user's choice, so the handler is called directly after
    // the index is set.
    void chooseTeam(int menuIndex)
    {
        popUp()->setCurrentIndex(menuIndex);
        participants->popUpButtonTeamNamesClicked();
    }

    // A hidden sheet may still be a child of the window, so only a visible one is taken; null if
    // none is open.
    ZRStartTeamsViewController* shownSheet() const
    {
        for (auto* sheet : participants->window()->findChildren<ZRStartTeamsViewController*>()) {
            if (sheet->isVisible())
                return sheet;
        }
        return nullptr;
    }

    // Starts teams through the sheet that Start Teams shows.
    void startTeamsInSheet(int count, TeamType type)
    {
        QTest::mouseClick(button(), Qt::LeftButton);
        ZRStartTeamsViewController* sheet = shownSheet();
        // ASSERT leaves only this helper: a missing sheet fails the test, but the caller goes on.
        ASSERT_TRUE(sheet);
        auto* scheme = sheet->findChild<QComboBox*>(QStringLiteral("popUpButtonTeamNames"));
        scheme->setCurrentIndex(type == TeamType::letters ? 2 : 1);
        auto* increase = sheet->findChild<QPushButton*>(QStringLiteral("btnIncrease"));
        // Only counts up, so the wanted number must not be below the one the sheet opens with.
        while (sheet->numberOfTeam() < count)
            QTest::mouseClick(increase, Qt::LeftButton);
        QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("btnStart")), Qt::LeftButton);
    }

    ZRAvatarService avatars{logger, folder.path()};
    HeldImageDownloader images;
    WindowController* window = nullptr;
    ZRParticipantViewController* participants = nullptr;
    QList<std::shared_ptr<ZRVelaPollingSession>> serviceSessions;
};

TEST_F(ZRParticipantViewControllerTests, ListsSearchesAndShowsEachParticipantsRow)
{
    makeWindow(webService);
    EXPECT_EQ(countLine(), QStringLiteral("0 Participants"));
    // isVisibleTo asks whether the widget would show if the controller's view did, so it works
    // before the window is opened.
    EXPECT_FALSE(popUp()->isVisibleTo(participants));
    EXPECT_EQ(button()->text(), QStringLiteral("Start Teams"));
    window->showWindow();
    ::checkShownWindow(window->window(), QStringLiteral("empty"));

    showSession(session);
    ASSERT_EQ(participants->numberOfRows(), 12);
    EXPECT_EQ(countLine(), QStringLiteral("12 Participants"));
    // Clicker-only participants sort first by their identifiers, then names in plain order.
    EXPECT_EQ(participants->participants().first().displayName(), QStringLiteral("1A2B3C"));
    EXPECT_EQ(row(0)->lblEmail()->text(), QStringLiteral("Clicker ID: 1A2B3C"));
    EXPECT_EQ(row(2)->lblName()->text(), QStringLiteral("Ana Silva"));
    EXPECT_EQ(row(2)->lblEmail()->text(), QStringLiteral("ana.silva@example.edu"));
    for (int index = 0; index < participants->numberOfRows(); ++index) {
        // A participant without a known online state counts as online: the row can be selected and
        // has no offline mark.
        const bool online = participants->participants().at(index).online.value_or(true);
        EXPECT_EQ(participants->shouldSelectRow(index), online);
        EXPECT_EQ(row(index)->imgOffline()->isVisibleTo(row(index)), !online);
        EXPECT_EQ(row(index)->isOnline(), online);
        EXPECT_FALSE(row(index)->lblTeamName()->isVisibleTo(row(index)));
        EXPECT_EQ(row(index)->lblName()->textFormat(), Qt::PlainText);
    }

    QTest::keyClicks(child<QLineEdit>("searchField"), QStringLiteral("AN"));
    EXPECT_EQ(countLine(), QStringLiteral("2/12 Participants"));
    // The keys are added to the text already there, so the search is now ANzz and matches nobody.
    QTest::keyClicks(child<QLineEdit>("searchField"), QStringLiteral("zz"));
    EXPECT_EQ(participants->numberOfRows(), 0);
    EXPECT_TRUE(child<QLabel>("emptyStateLabel")->isVisibleTo(participants));
    ::checkShownWindow(window->window(), QStringLiteral("no-match"));
    child<QLineEdit>("searchField")->clear();
    ::checkShownWindow(window->window());
}

TEST_F(ZRParticipantViewControllerTests, SimulatedTeamsShowAndFilterAndEnd)
{
    makeWindow(webService);
    showSession(session);
    window->showWindow();
    // Six rounds run on one window, so a round also checks that the one before it left nothing
    // behind.
    for (const TeamType type : {TeamType::letters, TeamType::animals}) {
        for (const int count : {2, 5, 25}) {
            SCOPED_TRACE(teamTypeRawValue(type).toStdString() + ' ' + std::to_string(count));
            startTeamsInSheet(count, type);
            ASSERT_TRUE(waitFor([&] { return participants->isTeamsEnabled(); }));
            // All Teams comes on top of the real teams, and the menu adds its header as well: 5
            // teams give 6 entries here and 7 in the menu.
            ASSERT_EQ(participants->teams().size(), count + 1);
            EXPECT_EQ(participants->teams().first().id, QStringLiteral("ALL_TEAMS"));
            EXPECT_EQ(button()->text(), QStringLiteral("End Teams"));
            EXPECT_TRUE(popUp()->isVisibleTo(participants));
            EXPECT_EQ(popUp()->count(), count + 2);
            EXPECT_EQ(popUp()->currentText(), QStringLiteral("All Teams"));
            EXPECT_EQ(participants->numberOfRows(), 12);
            if (type == TeamType::letters) {
                EXPECT_EQ(participants->teams().at(1).name, QStringLiteral("Team A"));
            }
            if (count == 5 && type == TeamType::animals) {
                ::checkShownWindow(window->window(), QStringLiteral("teams"));
            }

            // A team's filter shows its members, each row naming the team.
            const ZRVelaTeam team = participants->teams().at(1);
            // Entry 0 is the header and 1 is All Teams, so 2 selects the team copied above.
            chooseTeam(2);
            EXPECT_EQ(participants->numberOfRows(), team.members.size());
            for (int index = 0; index < participants->numberOfRows(); ++index) {
                EXPECT_TRUE(team.members.contains(participants->participants().at(index).id));
                EXPECT_EQ(row(index)->lblTeamName()->text(), team.name);
            }
            chooseTeam(0);
            EXPECT_EQ(popUp()->currentText(), QStringLiteral("Select team name..."));
            EXPECT_EQ(participants->numberOfRows(), 12);

            // While teams are on, the same button ends them. The menu then returns to All Teams,
            // although the header was chosen last.
            QTest::mouseClick(button(), Qt::LeftButton);
            ASSERT_TRUE(waitFor([&] { return !participants->isTeamsEnabled(); }));
            EXPECT_EQ(button()->text(), QStringLiteral("Start Teams"));
            EXPECT_FALSE(popUp()->isVisibleTo(participants));
            EXPECT_EQ(popUp()->currentText(), QStringLiteral("All Teams"));
        }
    }
}

TEST_F(ZRParticipantViewControllerTests, ServiceTeamCreationAndDeletionSetTheButton)
{
    ScriptedVelaWebService service;
    makeWindow(service);
    showSession(serviceSession());
    QList<QVariantMap> posted;
    const ObserverToken token = center.addObserver(kNotificationTeamCreated, [&](const Notification& notification) {
        EXPECT_TRUE(Dispatch::isMainThread());
        posted.append(notification.userInfo());
    });

    struct Case {
        bool success;
        int status;
        bool teamsOn;
        bool posts;
    };
    // Status 500 leaves teams off. Status 400 is a failure too, yet it turns teams on without
    // posting anything. Success turns them on and posts the notification. The order matters: the
    // 400 case leaves teams on, and the 200 case has to end them before it can start new ones.
    for (const Case& c : {Case{false, 500, false, false}, Case{false, 400, true, false}, Case{true, 200, true, true}}) {
        SCOPED_TRACE(c.status);
        // Teams on after 400: end them through a deletion first.
        if (participants->isTeamsEnabled()) {
            participants->btnStartTeamsClicked();
            ASSERT_TRUE(waitFor([&] { return !participants->isTeamsEnabled(); }));
        }
        service.setCreateTeamsAnswer(c.success, c.status);
        // Read before starting, so that the wait below sees this round's call and not an earlier
        // one.
        const int calls = service.createTeamsCalls();
        posted.clear();
        participants->startTeams(4, TeamType::letters);
        // The button is disabled as soon as the request starts and enabled again once the answer
        // is handled, which makes it the signal to wait for.
        EXPECT_FALSE(button()->isEnabled());
        ASSERT_TRUE(waitFor([&] { return service.createTeamsCalls() > calls && button()->isEnabled(); }));
        // The service is called off the main thread, while the observer above requires the
        // notification to arrive on it.
        EXPECT_FALSE(service.teamsCreatedOnMainThread());
        EXPECT_EQ(service.lastCreatedTeams().size(), 4);
        EXPECT_EQ(participants->isTeamsEnabled(), c.teamsOn);
        if (c.posts) {
            ASSERT_EQ(posted.size(), 1);
            EXPECT_EQ(posted.first().value(QStringLiteral("count")), QVariant(4));
            EXPECT_EQ(posted.first().value(QStringLiteral("teamType")), QVariant(QStringLiteral("Letters")));
        } else {
            EXPECT_TRUE(posted.isEmpty());
        }
    }

    // A failed deletion keeps teams on and lets the presenter try again.
    service.setDeleteTeamsSucceed(false);
    participants->btnStartTeamsClicked();
    // Deletion locks the button in the same way. After the failure it is enabled with teams still
    // on, so the next click tries the deletion again.
    EXPECT_FALSE(button()->isEnabled());
    ASSERT_TRUE(waitFor([&] { return button()->isEnabled(); }));
    EXPECT_TRUE(participants->isTeamsEnabled());
    service.setDeleteTeamsSucceed(true);
    participants->btnStartTeamsClicked();
    ASSERT_TRUE(waitFor([&] { return !participants->isTeamsEnabled(); }));
    EXPECT_TRUE(button()->isEnabled());
}

TEST_F(ZRParticipantViewControllerTests, OfflineServiceFailsAndLeavesTeamsOff)
{
    makeWindow(webService);
    // This session may not fall back to simulated polling, so creation fails: teams stay off, the
    // button comes back and the reason is logged as an error.
    showSession(serviceSession());
    participants->startTeams(3, TeamType::animals);
    EXPECT_FALSE(button()->isEnabled());
    ASSERT_TRUE(waitFor([&] { return button()->isEnabled(); }));
    EXPECT_FALSE(participants->isTeamsEnabled());
    EXPECT_TRUE(logger.contains(QStringLiteral("Unable to create teams: the polling service is not reachable"), {},
                                ZRLogLevel::error));
}

TEST_F(ZRParticipantViewControllerTests, PollingStateAndNewSessionsSetTheTeamsState)
{
    makeWindow(webService);
    showSession(session);
    // An open poll locks the button until polling closes. The question sent along is null, so the
    // lock must not depend on having one.
    center.post(kNotificationPollingOpened, std::shared_ptr<ZRQuestion>());
    ASSERT_TRUE(waitFor([&] { return !button()->isEnabled(); }));
    center.post(kNotificationPollingClosed, std::shared_ptr<ZRQuestion>());
    ASSERT_TRUE(waitFor([&] { return button()->isEnabled(); }));

    participants->startTeams(3, TeamType::letters);
    ASSERT_TRUE(waitFor([&] { return participants->isTeamsEnabled(); }));
    // A session without teams turns teams off; the earlier session's state does not carry over.
    showSession(serviceSession());
    EXPECT_FALSE(participants->isTeamsEnabled());
    EXPECT_TRUE(participants->teams().isEmpty());
    EXPECT_EQ(countLine(), QStringLiteral("0 Participants"));
    showSession(session);
    // The simulated service kept its teams while the other session was shown, so they return with
    // this session: three plus All Teams make 4.
    EXPECT_TRUE(participants->isTeamsEnabled());
    EXPECT_EQ(participants->teams().size(), 4);
    showSession(nullptr);
    EXPECT_FALSE(participants->isTeamsEnabled());
    // Without a session nothing is started, so the button is not locked to wait for an answer.
    participants->startTeams(2, TeamType::letters);
    EXPECT_TRUE(button()->isEnabled());
}

TEST_F(ZRParticipantViewControllerTests, SettingASessionRefreshesWithoutTheSearchThenWithIt)
{
    makeWindow(webService);
    // Teams are already running and a search is already typed when the session arrives. The count
    // line must end up with the search applied, at 1 of 12.
    simulated.startTeams(ZRParticipantList::teamRequests(2, TeamType::letters, {}));
    child<QLineEdit>("searchField")->setText(QStringLiteral("Ana"));
    showSession(session);
    EXPECT_EQ(countLine(), QStringLiteral("1/12 Participants"));
}

TEST_F(ZRParticipantViewControllerTests, TeamSymbolsComeOnlyFromTheContentHostOnceEachAndLateOnesAreDropped)
{
    // The content host is taken from the current region, so the region is set before the window
    // and the teams exist.
    ZRRegion region;
    region.cdnContentUrl = QStringLiteral("https://content.example.test/");
    ZRServerURLs::setCurrentRegion(region);
    const QUrl good(QStringLiteral("https://content.example.test/images/a.png"));
    makeWindow(webService);
    showSession(session);
    // Only the first address has both https and the content host. In the menu Good is entry 2,
    // Plain 3 and Foreign 4.
    simulated.startTeams({{QStringLiteral("Good"), good.toString()},
                          {QStringLiteral("Plain"), QStringLiteral("http://content.example.test/images/b.png")},
                          {QStringLiteral("Foreign"), QStringLiteral("https://elsewhere.test/images/c.png")}});
    ASSERT_TRUE(waitFor([&] { return participants->isTeamsEnabled(); }));
    // However often the list is refreshed, the one symbol of the content host is asked for once.
    chooseTeam(2);
    const int shown = participants->numberOfRows();
    ASSERT_GT(shown, 1);
    // The download is still unanswered during these refreshes, so a request under way has to be
    // remembered, not just a finished one.
    for (int count = 0; count < 5; ++count)
        center.post(kNotificationMobileResponsesConnectionCountUpdated);
    QCoreApplication::processEvents();
    EXPECT_EQ(images.urls, QList<QUrl>{good});
    ASSERT_EQ(images.completions.size(), 1);

    // Row 0 shows someone of another team by the time the symbol comes: it stays without it.
    ZRParticipantTableCellView* first = row(0);
    const QString earlier = first->participantId();
    chooseTeam(3);
    // The same cell widget now serves another participant. Without this reuse the late symbol
    // would have no wrong row to land on.
    ASSERT_EQ(row(0), first);
    ASSERT_NE(first->participantId(), earlier);
    // The answer itself is good, with data and no error; it is dropped because the row no longer
    // belongs to Good.
    images.completions.first()(pngData(), std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_TRUE(first->imgTeamSymbol()->pixmap().isNull());

    // The kept symbol shows at once on the team's rows.
    chooseTeam(2);
    for (int index = 0; index < shown; ++index)
        EXPECT_FALSE(row(index)->imgTeamSymbol()->pixmap().isNull()) << index;
    EXPECT_EQ(images.urls.size(), 1);

    // A body that is no image gives no symbol.
    delete window;
    // The new controller starts without kept symbols, so it asks for Good again and that request
    // becomes the second completion. The teams are still on, because the simulated service
    // outlives the window.
    makeWindow(webService);
    showSession(session);
    ASSERT_TRUE(waitFor([&] { return participants->isTeamsEnabled(); }));
    chooseTeam(2);
    ASSERT_EQ(images.completions.size(), 2);
    images.completions.last()(QByteArray("<html>not an image</html>"), std::nullopt);
    QCoreApplication::processEvents();
    for (int index = 0; index < participants->numberOfRows(); ++index)
        EXPECT_TRUE(row(index)->imgTeamSymbol()->pixmap().isNull()) << index;
}

TEST_F(ZRParticipantViewControllerTests, SessionAndNotificationsFromAWorkerThreadAreShownOnTheMainThread)
{
    makeWindow(webService);
    // The thread is joined before the checks, so all three calls have returned and only the main
    // thread's part is left.
    std::thread([&] {
        participants->setPollingSession(session);
        center.post(kNotificationMobileResponsesConnectionCountUpdated);
        simulated.startTeams(ZRParticipantList::teamRequests(2, TeamType::letters, {}));
    }).join();
    // The main thread's event loop has not run since, so nothing may be shown yet; rows here would
    // mean that the worker thread had filled the table.
    EXPECT_EQ(participants->numberOfRows(), 0);
    // waitFor gives the event loop its turn. Both conditions are awaited, as teams and rows may
    // arrive in separate steps.
    ASSERT_TRUE(waitFor([&] { return participants->isTeamsEnabled() && participants->numberOfRows() == 12; }));
    EXPECT_EQ(participants->teams().size(), 3);
}

TEST_F(ZRParticipantViewControllerTests, StoryboardGivesTheWindowAndTheSheet)
{
    auto controller = controllerCast<WindowController>(
        Storyboard::named(QStringLiteral("ParticipantWindow")).instantiateInitialController());
    ASSERT_TRUE(controller);
    EXPECT_TRUE(qobject_cast<ZRParticipantViewController*>(controller->contentViewController()));
    EXPECT_TRUE(controllerCast<ZRStartTeamsViewController>(
        Storyboard::named(QStringLiteral("ParticipantWindow"))
            .instantiateController(QStringLiteral("ZRStartTeamsViewController"))));
}

} // namespace
