/*
 * Walks a complete companion through one long presenter's session: real services, windows and
 * socket channel, with a fake PowerPoint that runs the scripts and holds the presentation. The
 * helpers run in a fixed order because each leaves state for the next: the sign-in enables the
 * results menu, the add-slide menu fills m_insertedSlides, the task pane sets the countdown that
 * polling later starts, and the session precedes the strip. Outcomes are read from the widgets,
 * from the fake's state and from its record of macros. Since work arrives through the event loop,
 * a count is taken before a press and then awaited to grow.
 */
#include "AppDelegate.h"
#include "AppKit/ApplicationStart.h"
#include "AppKit/OpenPanel.h"
#include "AppKit/WindowController.h"
#include "AppKit/ZRMainWindowController.h"
#include "CompanionServices.h"
#include "Data Objects/Polling/ZRPowerPointPollingSession.h"
#include "Lectern/ZRCountdownTimeText.h"
#include "Lectern/ZRCustomQuestionWindowController.h"
#include "Lectern/ZRLecternViewController.h"
#include "Lectern/ZRResultPaging.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointMessenger.h"
#include "PowerPoint Setup/ZRPowerPointSocketServer.h"
#include "Task Pane/ZRQuestionTaskPaneViewController.h"
#include "Task Pane/ZRTaskPaneViewController.h"
#include "Task Pane/ZRTaskPaneWindowController.h"
#include "Toolbar/ZRToolbarViewController.h"
#include "UI/Buttons/ZRLecternSelectionButtonCell.h"
#include "UI/ZRPollingLabel.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKDataObjects/ZRStringFunctions.h"
#include "ZKServices/ZRPlatformStoryboards.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKWebService/ZRServerURLs.h"
#include "support/FakePowerPoint.h"
#include "support/FreePort.h"
#include "support/LoopbackClient.h"
#include "support/ModalWindowCloser.h"
#include "support/PageRecorder.h"
#include "support/ShownWidgets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>

// Readable failures.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
// Stands outside the unnamed namespace, beside QJsonArray itself, because GoogleTest looks the
// function up in the namespace of the type.
void PrintTo(const QJsonArray& array, std::ostream* out)
{
    *out << QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString();
}

namespace {

using ShownWidgets::entries;
using ShownWidgets::press;
using ShownWidgets::shows;
using ShownWidgets::visibleButtons;

// Joins the titles with a bar, so a whole menu is compared as one string, order included.
// iconText() drops the & that marks a shortcut key and turns a doubled && into one, which gives
// the title as the user reads it.
QString titles(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions)
        texts << action->iconText().trimmed();
    return texts.join(u'|');
}

// The companion as the program builds it: CompanionServices over CompanionServices::processWide(),
// the program's storyboards, and the fake PowerPoint as the script runner and the add-in over the
// real channel. The presenter presses every control once.
class CompanionAsBuiltTest : public ::testing::Test
{
protected:
    CompanionAsBuiltTest()
    {
        // The program's settings, folders and resources live in this home.
        qputenv("HOME", m_home.path().toUtf8());
        // The three variables are set before anything asks for a path: settings or folders opened
        // earlier would be those of the user running the test.
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
        // Pages with these schemes go to the recorder's open slot instead of a browser, which lets
        // the test compare addresses.
        for (const QString& scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, &m_pages, "open");
        ApplicationStart start(*qobject_cast<QApplication*>(QCoreApplication::instance()),
                               QStringLiteral("Corvina for PowerPoint"), registerPlatformStoryboards);

        // Fetched only now, after the home has been moved, since the shared instance lives on for
        // the whole process.
        ZRSettingsController& settings = ZRSettingsController::sharedInstance();
        m_fake = std::make_unique<FakePowerPoint>(settings);
        // A new presentation of one plain slide, in PowerPoint with an add-in that reports the
        // slides shown during a show.
        QJsonArray themeColors;
        // rgb() puts an alpha of 0xFF in the top byte, which would make the int negative. The mask
        // keeps the lower 24 bits: blue, 0xFF0000FF, becomes 0x0000FF, that is 255.
        for (const QColor colour : {Qt::blue, Qt::darkMagenta, Qt::gray, Qt::cyan, Qt::darkYellow, Qt::green,
                                    Qt::darkBlue, Qt::darkCyan, Qt::darkGray, Qt::darkGreen})
            themeColors << int(QColor(colour).rgb() & 0xFFFFFF);
        const QJsonObject presentation{
            {QStringLiteral("themeColors"), themeColors},
            {QStringLiteral("labelColor"), 0},
            {QStringLiteral("presentationInfo"), QJsonObject{{QStringLiteral("json"), QJsonValue()}}},
            {QStringLiteral("slides"),
             QJsonArray{QJsonObject{{QStringLiteral("guid"), QStringLiteral("7C4A8D09CA3762AF61E59520943DC264")},
                                    {QStringLiteral("slideType"), QStringLiteral("PowerPoint")}}}}};
        // The presentation is in place before the services exist, so their first question to
        // PowerPoint already finds a slide.
        m_fake->updateState(
            {{QStringLiteral("eventsSupported"), true}, {QStringLiteral("presentation"), presentation}});
        // A port that is free at this moment, so the run does not collide with another companion.
        // It is saved before the services are built on the settings.
        settings.systemSettings().setPowerPointSocketPort(freePort());
        settings.saveSettings();
        m_services = std::make_unique<CompanionServices>(CompanionServices::processWide());
    }
    // The services are stopped and destroyed while the fake and the recorder still live, as both
    // are members that go only after this body.
    ~CompanionAsBuiltTest() override
    {
        // The account information is shared by the whole process; cleared here, it does not carry
        // this sign-in into another test.
        ZRAccountInfo::sharedInfo().setUserAccount(nullptr);
        m_services->stop();
        m_services.reset();
        // Runs what the stop has left in the queue while the objects it may refer to are still
        // there.
        QCoreApplication::processEvents();
        // The handlers point to m_pages, which is about to be destroyed; a page opened later would
        // otherwise call a dead object.
        for (const QString& scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    AppDelegate& delegate() { return m_services->appDelegate(); }
    // Usable only after start-up has made the main window, whose controller is followed without a
    // check.
    ZRToolbarViewController* toolbar()
    {
        return qobject_cast<ZRToolbarViewController*>(delegate().mainWindowController()->contentViewController());
    }
    // Null as long as the toolbar has no lectern window. Tests wait on that both ways: for the
    // strip to appear with the show and for it to go at the end.
    ZRLecternViewController* strip()
    {
        WindowController* window = toolbar()->lecternWindowController();
        return window ? qobject_cast<ZRLecternViewController*>(window->contentViewController()) : nullptr;
    }
    // Gives null at whichever step is not there yet, so it can be polled while the pane is being
    // built.
    ZRQuestionTaskPaneViewController* optionsPane()
    {
        ZRTaskPaneWindowController* pane = delegate().taskPaneWindowController();
        auto* host = pane ? qobject_cast<ZRTaskPaneViewController*>(pane->contentViewController()) : nullptr;
        return host ? host->questionOptionsController() : nullptr;
    }

    // The fake's presentation, as PowerPoint holds it.
    QJsonArray slides() const
    {
        // Read afresh from the fake on each call, so a list fetched before an insertion does not
        // grow. Its indexes start at 0, while PowerPoint numbers slides from 1.
        return m_fake->state()
            .value(QStringLiteral("presentation"))
            .toObject()
            .value(QStringLiteral("slides"))
            .toArray();
    }
    QJsonObject currentSlide() const
    {
        // The index in the state counts from 1: slide 4 is element 3. Without an index the
        // position is -1, for which the array gives an undefined value and this an empty object.
        return slides().at(m_fake->state().value(QStringLiteral("currentSlideIndex")).toInt() - 1).toObject();
    }
    // The number of the slide the add-slide menu's entry inserted; 0 for none.
    int slideNumber(const QString& entry) const
    {
        // Searches by identifier and not by a remembered number, because later insertions move
        // slides. An identifier found at element 3 gives 4; an entry that inserted nothing never
        // enters the loop and gives 0, which callers check for before use.
        const auto inserted = m_insertedSlides.find(entry);
        const QJsonArray all = slides();
        for (qsizetype i = 0; inserted != m_insertedSlides.end() && i < all.size(); ++i) {
            if (all.at(i).toObject().value(QStringLiteral("guid")).toString() == inserted->second)
                return int(i) + 1;
        }
        return 0;
    }
    qsizetype macroCount(const QString& name) const { return m_fake->macroNames().count(name); }
    // How often the macro ran with these parameters.
    qsizetype macroCount(const QString& name, const QJsonArray& parameters) const
    {
        // Compares the entire parameter list, which tells apart two calls of one macro that differ
        // only in an argument.
        const QList<QJsonObject> macros = m_fake->calls(QStringLiteral("macro"));
        return std::count_if(macros.cbegin(), macros.cend(), [&](const QJsonObject& call) {
            return call.value(QStringLiteral("name")).toString() == name
                && call.value(QStringLiteral("parameters")).toArray() == parameters;
        });
    }
    // The count in before has to be taken ahead of the press. Taken afterwards it might already
    // include the new call, and the wait would then last until its time-out.
    bool waitForMacro(const QString& name, qsizetype before, int timeout = 10000)
    {
        return QTest::qWaitFor([&] { return macroCount(name) > before; }, timeout);
    }

    // Presses a control that opens a window closed by its button of that name; true when it was shown.
    bool pressClosing(const QWidget* in, const QString& control, const QString& closeButton,
                      std::function<void(QWidget*)> look = {})
    {
        // The closer is set up before the press, in case the control does not return until its
        // window has closed, and it stays alive through the wait below.
        ModalWindowCloser closer(closeButton, std::move(look));
        press(in, control);
        return QTest::qWaitFor([&] { return closer.closed(); });
    }
    // The alert a control shows, answered with its first button.
    static QString alertOf(const std::function<void()>& control)
    {
        // An empty result means that no alert was answered within the default wait of 5 s, so a
        // comparison with the expected text fails.
        ModalWindowCloser closer({});
        control();
        return QTest::qWaitFor([&] { return closer.closed(); }) ? closer.text() : QString();
    }
    // Presses the button of a menu, which may run the menu in a loop of its own, and closes the
    // menu again; the menu that was shown.
    static QMenu* menuOf(const QWidget* in, const QString& button, const QString& menuName)
    {
        // Becomes null by itself if the menu is deleted, so the caller gets null and not a
        // dangling pointer.
        QPointer<QMenu> menu;
        QTimer look;
        // An interval of 0 fires whenever the running event loop is idle, including a loop that
        // the menu runs for itself. That is what lets the menu be hidden while press() has not yet
        // returned.
        look.setInterval(0);
        QObject::connect(&look, &QTimer::timeout, [&] {
            if ((menu = ShownWidgets::menu(menuName))) {
                look.stop();
                menu->hide();
            }
        });
        // Must precede the press: a menu with a loop of its own would otherwise stay open and hold
        // the test for good.
        look.start();
        press(in, button);
        return QTest::qWaitFor([&] { return menu != nullptr; }) ? menu.data() : nullptr;
    }
    // Waits until the task pane shows the question of the slide, and only it.
    bool paneShows(const QString& slideGuid)
    {
        // The slides carry identifiers without hyphens, while the session finds its questions by
        // the hyphenated form.
        const QString guid = hyphenatedUUIDRepresentation(slideGuid);
        return QTest::qWaitFor([&] {
            const ZRQuestionTaskPaneViewController* pane = optionsPane();
            const auto selection = pane ? pane->selectedQuestions() : nullptr;
            // The count is tested first, so first() is not called on an empty selection. The last
            // comparison asks for the session's own question object and not for an equal one.
            return selection && selection->count() == 1
                && selection->allQuestions().first() == m_services->session().question(guid);
        });
    }
    // PowerPoint's selection moves to the slide, and the pane shows it.
    ZRQuestionTaskPaneViewController* selectInPowerPoint(int number)
    {
        // The selection is changed in the fake first and only then requested by the macro, since
        // the macro reports whatever the state holds. A result of null means that the pane did not
        // follow in time, so callers assert on it.
        m_fake->updateState({{QStringLiteral("selectedSlides"), QJsonArray{number}}});
        m_services->proxy().runScript(ZRPowerPointMacros::sendSelectedSlides());
        return paneShows(slides().at(number - 1).toObject().value(QStringLiteral("guid")).toString()) ? optionsPane()
                                                                                                      : nullptr;
    }

    void signInOffline();
    void pressToolbarSignedOut();
    void pressToolbarSignedIn();
    void pressAddSlideMenu();
    void pressTaskPane();
    void startSimulatedSession();
    void pressSessionButtons();
    void pressStrip();
    void pressStripPolling(ZRLecternViewController& lectern);
    void pressStripSideWindows(ZRLecternViewController& lectern);
    void pressStripAddSlideMenu(ZRLecternViewController& lectern);
    void pressResultNavigation(ZRLecternViewController& lectern);

    // Shared by constructor and destructor, so that exactly the handlers that were set are removed
    // again.
    static inline const QStringList kSchemes{QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("mailto")};
    // Declared first and so removed last, after the fake and the services that have files in it.
    QTemporaryDir m_home;
    PageRecorder m_pages;
    std::unique_ptr<FakePowerPoint> m_fake;
    std::unique_ptr<CompanionServices> m_services;
    // The slide each entry of the add-slide menu inserted, by its identifier.
    std::map<QString, QString> m_insertedSlides;
};

void CompanionAsBuiltTest::signInOffline()
{
    // An assertion that fails inside a called function ends only that function; the macro passes
    // the failure on and leaves this one too.
    ASSERT_NO_FATAL_FAILURE(ShownWidgets::workOffline());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return ShownWidgets::button(toolbar(), QStringLiteral("signInSignOutButton"))->text()
            == QStringLiteral("Sign Out");
    }));
    // Both outcomes count as closed: a controller that is gone, and one whose window is merely
    // hidden.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const WindowController* signInWindow = toolbar()->signInWindowController();
        return !signInWindow || !signInWindow->window()->isVisible();
    })) << "the sign-in window stayed open";
}

void CompanionAsBuiltTest::pressToolbarSignedOut()
{
    ZRToolbarViewController* bar = toolbar();
    // The names are compared as one sorted string, so a button too many fails as surely as one too
    // few. Before the sign-in there is no receiverButton, and the last two checks want the profile
    // and the results shown but disabled.
    EXPECT_EQ(visibleButtons(bar),
              "addSlideButton feedbackButton helpButton mobileResponsesButton "
              "preferencesButton questionOptionsButton refreshButton resultsPopUpButton "
              "signInSignOutButton slideShowButton userInfoButton");
    EXPECT_FALSE(ShownWidgets::button(bar, QStringLiteral("userInfoButton"))->isEnabled());
    EXPECT_FALSE(ShownWidgets::button(bar, QStringLiteral("resultsPopUpButton"))->isEnabled());

    // The question options hide and come back.
    QWidget* pane = delegate().taskPaneWindowController()->window();
    // Start-up may still be bringing the pane up; toggling it too early would turn the two presses
    // around.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane->isVisible(); }));
    press(bar, QStringLiteral("questionOptionsButton"));
    EXPECT_FALSE(pane->isVisible());
    press(bar, QStringLiteral("questionOptionsButton"));
    EXPECT_TRUE(pane->isVisible());

    // Refresh asks for the slides, and its progress window goes once the add-in has sent them.
    const qsizetype refreshes = macroCount(QStringLiteral("RefreshSlides"));
    press(bar, QStringLiteral("refreshButton"));
    EXPECT_TRUE(waitForMacro(QStringLiteral("RefreshSlides"), refreshes));
    // The progress window is modal and would block the presses that follow, so its end is awaited
    // and not just the macro.
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 10000))
        << "the progress window stayed";

    EXPECT_TRUE(pressClosing(bar, QStringLiteral("preferencesButton"), QStringLiteral("closeButton"),
                             [](QWidget* window) { EXPECT_TRUE(window->findChild<QTabWidget*>()); }));

    const std::map<QString, QString> pages{{QStringLiteral("feedbackButton"), ZRServerURLs::feedbackBoardURL()},
                                           {QStringLiteral("helpButton"), ZRServerURLs::supportPageURL()}};
    for (const auto& [button, address] : pages) {
        press(bar, button);
        // Has to be fatal, because last() on an empty list is not allowed. As each press adds its
        // page at the end, a second button that opens nothing leaves the first address there and
        // fails the comparison.
        ASSERT_FALSE(m_pages.pages.isEmpty()) << button.toStdString();
        EXPECT_EQ(m_pages.pages.last(), QUrl(address)) << button.toStdString();
    }

    // A fresh start knows no region: the region is asked for first, then the sign-in window.
    EXPECT_TRUE(pressClosing(bar, QStringLiteral("signInSignOutButton"), QStringLiteral("continueButton")));
    // Continue in the region window has led on to the sign-in window, which is answered here. This
    // leaves the toolbar signed in for the steps that follow.
    signInOffline();
}

void CompanionAsBuiltTest::pressToolbarSignedIn()
{
    ZRToolbarViewController* bar = toolbar();
    // This button is what the sign-in has added to the toolbar; it was not in the list checked
    // while signed out.
    EXPECT_TRUE(shows(bar, QStringLiteral("receiverButton")));
    EXPECT_TRUE(ShownWidgets::button(bar, QStringLiteral("resultsPopUpButton"))->isEnabled());

    // Offline no page can be signed: the profile says so.
    const qsizetype pages = m_pages.pages.size();
    EXPECT_EQ(alertOf([&] { press(bar, QStringLiteral("userInfoButton")); }),
              QStringLiteral("This page needs the polling service, which cannot be reached from here."));
    // The alert must replace the page and not just accompany it, so the number of opened pages is
    // unchanged.
    EXPECT_EQ(m_pages.pages.size(), pages);

    EXPECT_TRUE(
        pressClosing(bar, QStringLiteral("receiverButton"), QStringLiteral("cancelButton"), [](QWidget* window) {
            // Recognises the right settings by a control they hold, and adds the window's title to
            // the message if another window came up.
            EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("clickerSupportEnabled")))
                << window->windowTitle().toStdString();
        }));

    // Offline there are no courses: the menu says so, and offers nothing to choose.
    QMenu* results = menuOf(bar, QStringLiteral("resultsPopUpButton"), QStringLiteral("resultsMenu"));
    ASSERT_TRUE(results);
    QList<QAction*> shownItems;
    // The menu may keep hidden items among its actions; only what the user would see is compared.
    for (QAction* item : results->actions()) {
        if (item->isVisible())
            shownItems << item;
    }
    EXPECT_EQ(titles(shownItems), QStringLiteral("No Courses Available"));
    // The one visible item is a message: it is displayed, but it does not count as an entry that
    // can be chosen.
    EXPECT_TRUE(entries(*results).isEmpty());
}

void CompanionAsBuiltTest::pressAddSlideMenu()
{
    // The slide each entry inserts, as PowerPoint types it.
    const std::map<QString, QString> slideTypes{
        {QStringLiteral("Multiple Choice"), QStringLiteral("MultiChoiceSlide")},
        {QStringLiteral("Multiple Select"), QStringLiteral("MultiChoiceSlide")},
        {QStringLiteral("True or False"), QStringLiteral("TrueFalse")},
        {QStringLiteral("Short Answer"), QStringLiteral("ShortAnswerSlide")},
        {QStringLiteral("Word Cloud"), QStringLiteral("WordCloudSlideV2")},
        {QStringLiteral("Numeric Response"), QStringLiteral("NumericSlide")},
        {QStringLiteral("Hot Spot…"), QStringLiteral("HotSpot")},
        {QStringLiteral("Join Information"), QStringLiteral("JoinSlide")},
        {QStringLiteral("Participant Leaders"), QStringLiteral("VelaParticipantLeaderboardSlide")},
        {QStringLiteral("Team Leaders"), QStringLiteral("VelaTeamMVPSlide")},
        {QStringLiteral("Team Ranking"), QStringLiteral("VelaTeamLeaderboardSlide")},
    };
    // A real picture with a space in its file name, so the path has to survive the whole way
    // through the channel to the fake.
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString picturePath = m_home.filePath(QStringLiteral("floor plan.png"));
    ASSERT_TRUE(picture.save(picturePath, "PNG"));
    // The open panel of the hot-spot entry is answered with the picture.
    QTimer openPanel;
    // The panel opens during trigger(), which may not return until it is answered, so a repeating
    // timer has to find it. When no such panel is visible, a tick does nothing.
    QObject::connect(&openPanel, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* panel = qobject_cast<QFileDialog*>(window);
            if (panel && panel->isVisible() && panel->objectName() == OpenPanel::kObjectName) {
                panel->selectFile(picturePath);
                // QFileDialog declares accept() protected. Through the QDialog base the same
                // virtual function can be called.
                static_cast<QDialog*>(panel)->accept();
            }
        }
    });
    // Started before the menu is walked and left running for all its entries, as only one of them
    // opens the panel.
    openPanel.start(10);

    QMenu* menu = menuOf(toolbar(), QStringLiteral("addSlideButton"), QStringLiteral("menuQuestions"));
    ASSERT_TRUE(menu);
    const QList<QAction*> items = entries(*menu);
    EXPECT_EQ(items.size(), qsizetype(slideTypes.size()));
    for (QAction* item : items) {
        const QString title = item->text();
        SCOPED_TRACE(title.toStdString());
        const auto type = slideTypes.find(title);
        ASSERT_NE(type, slideTypes.end()) << "an entry the test does not know";
        // The three counts belong to this entry alone and are taken anew on each pass, since every
        // pass adds a slide.
        const qsizetype slideCount = slides().size();
        const qsizetype questions = m_services->session().questions().size();
        const qsizetype refreshes = macroCount(QStringLiteral("SendSelectedSlides"));
        item->trigger();
        // This request follows the insertion, so once it has been seen the new slide and its
        // question can be counted. The assertion is fatal because the checks below would otherwise
        // look at the previous slide.
        ASSERT_TRUE(waitForMacro(QStringLiteral("SendSelectedSlides"), refreshes)) << "no after-insert refresh";
        EXPECT_EQ(slides().size(), slideCount + 1);
        EXPECT_EQ(m_services->session().questions().size(), questions + 1);
        // Multiple Choice and Multiple Select share one type, so the type alone does not tell
        // those two entries apart.
        EXPECT_EQ(currentSlide().value(QStringLiteral("slideType")).toString(), type->second);
        // Kept by identifier for slideNumber(); the task pane and strip steps find their slides
        // through this map.
        m_insertedSlides[title] = currentSlide().value(QStringLiteral("guid")).toString();
        EXPECT_TRUE(paneShows(m_insertedSlides[title])) << "the task pane did not follow to the new slide";
    }
    EXPECT_EQ(slides().at(slideNumber(QStringLiteral("Hot Spot…")) - 1).toObject().value(QStringLiteral("imageFile")),
              picturePath);
}

void CompanionAsBuiltTest::pressTaskPane()
{
    // Each button on a slide that shows it, and what it does.
    struct Case {
        // The add-slide menu's entry that inserted the slide.
        QString slide;
        // The object name of the button in the pane, not its label.
        QString button;
        // Makes the button appear, where the slide alone does not show it.
        std::function<void(ZRQuestionTaskPaneViewController&)> prepare;
        // Receives the button already visible and enabled, presses it and judges the effect.
        std::function<void(ZRQuestionTaskPaneViewController&, QPushButton&)> check;
    };
    // Setting the index in code does not send activated(), which a combo box sends only for a
    // user's choice. It is therefore sent by hand, so that the pane reacts as to a real selection.
    const auto choose = [](ZRQuestionTaskPaneViewController& pane, const QString& name, int tag) {
        auto* box = pane.findChild<QComboBox*>(name);
        ASSERT_TRUE(box) << name.toStdString();
        box->setCurrentIndex(box->findData(tag));
        Q_EMIT box->activated(box->currentIndex());
    };
    const auto sends = [this](const QString& macro) {
        // The macro's name is captured by value, because the function is kept in the table after
        // sends() has returned. The count is taken when the check runs and not when the table is
        // built.
        return [this, macro](ZRQuestionTaskPaneViewController&, QPushButton& button) {
            const qsizetype before = macroCount(macro);
            button.click();
            EXPECT_TRUE(waitForMacro(macro, before)) << button.objectName().toStdString();
        };
    };
    // Opens a window, closed with its button of that name, which sends the macro.
    const auto opensWindowThatSends = [this](const QString& title, const QString& closeButton, const QString& macro) {
        return [this, title, closeButton, macro](ZRQuestionTaskPaneViewController&, QPushButton& button) {
            const qsizetype before = macroCount(macro);
            // In place before the click, because the click may not return until the window has
            // been closed.
            ModalWindowCloser closer(closeButton);
            button.click();
            ASSERT_TRUE(QTest::qWaitFor([&] { return closer.closed(); })) << button.objectName().toStdString();
            EXPECT_EQ(closer.text(), title);
            EXPECT_TRUE(waitForMacro(macro, before)) << button.objectName().toStdString();
        };
    };
    // Converts the question, sending the macro, and offers the way back.
    const auto convertsWith = [this](const QString& macro, const QString& back) {
        return [this, macro, back](ZRQuestionTaskPaneViewController& pane, QPushButton& button) {
            const qsizetype before = macroCount(macro);
            button.click();
            EXPECT_TRUE(waitForMacro(macro, before)) << button.objectName().toStdString();
            // The button for the opposite conversion appears only when the pane shows the
            // converted question, so it proves more than the macro alone.
            EXPECT_TRUE(QTest::qWaitFor([&] { return shows(&pane, back); })) << back.toStdString();
        };
    };
    const auto clearsCorrectAnswer = [](const QString& answer) {
        // Relies on markCorrect() having run for the same answer: the box must be checked
        // beforehand. Afterwards nothing is left to clear, so the button must be disabled.
        return [answer](ZRQuestionTaskPaneViewController& pane, QPushButton& button) {
            auto* box = pane.findChild<QAbstractButton*>(answer);
            ASSERT_TRUE(box) << answer.toStdString();
            EXPECT_TRUE(box->isChecked());
            button.click();
            EXPECT_FALSE(box->isChecked());
            EXPECT_FALSE(button.isEnabled());
        };
    };
    const auto markCorrect = [](const QString& answer) {
        return [answer](ZRQuestionTaskPaneViewController& pane) {
            auto* box = pane.findChild<QAbstractButton*>(answer);
            ASSERT_TRUE(box) << answer.toStdString();
            // A simulated click and not setChecked(), so that the pane's reaction to the user's
            // click runs as well.
            QTest::mouseClick(box, Qt::LeftButton);
        };
    };
    // The rows run in this order, and two of them depend on it: on the Hot Spot slide an area is
    // inserted before the areas are cleared. The two conversions use different slides, so neither
    // undoes the other.
    const QList<Case> cases{
        {QStringLiteral("Multiple Choice"),
         QStringLiteral("resultSlideButton"),
         {},
         opensWindowThatSends(QStringLiteral("Add Result Slide"), QStringLiteral("insertButton"),
                              QStringLiteral("InsertResultSlide"))},
        {QStringLiteral("Multiple Choice"), QStringLiteral("setDefinedColorsButton"),
         [&](ZRQuestionTaskPaneViewController& pane) { choose(pane, QStringLiteral("chartColorPopUpButton"), 1); },
         opensWindowThatSends(QStringLiteral("Defined Chart Colors"), QStringLiteral("applyButton"),
                              QStringLiteral("UpdateQuestionXML"))},
        {QStringLiteral("Multiple Select"), QStringLiteral("clearMultipleSelectCorrectAnswerButton"),
         markCorrect(QStringLiteral("correctAnswer1CorrectCheckbox")),
         clearsCorrectAnswer(QStringLiteral("correctAnswer1CorrectCheckbox"))},
        {QStringLiteral("True or False"), QStringLiteral("clearCorrectAnswerButton"),
         markCorrect(QStringLiteral("correctAnswer1CorrectRadioButton")),
         clearsCorrectAnswer(QStringLiteral("correctAnswer1CorrectRadioButton"))},
        {QStringLiteral("Short Answer"),
         QStringLiteral("convertToWordCloudButton"),
         {},
         convertsWith(QStringLiteral("AddWordCloudImageToSlidesWithGUID"),
                      QStringLiteral("convertToShortAnswerButton"))},
        {QStringLiteral("Word Cloud"),
         QStringLiteral("convertToShortAnswerButton"),
         {},
         convertsWith(QStringLiteral("AddTables"), QStringLiteral("convertToWordCloudButton"))},
        {QStringLiteral("Hot Spot…"),
         QStringLiteral("insertSpotButton"),
         {},
         sends(QStringLiteral("AddHotSpotAreaToSlide"))},
        {QStringLiteral("Hot Spot…"),
         QStringLiteral("clearSpotsButton"),
         {},
         sends(QStringLiteral("ClearHotSpotAreasFromSlide"))},
        {QStringLiteral("Participant Leaders"), QStringLiteral("previewButton"),
         [&](ZRQuestionTaskPaneViewController& pane) { choose(pane, QStringLiteral("animationsPopUpButton"), 1); },
         sends(QStringLiteral("PreviewAnimation"))},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE((each.slide + u' ' + each.button).toStdString());
        const int number = slideNumber(each.slide);
        // Slide number 0 means that the menu step did not insert this slide; the number less one
        // would then point in front of the array.
        ASSERT_GT(number, 0);
        ZRQuestionTaskPaneViewController* pane = selectInPowerPoint(number);
        ASSERT_TRUE(pane);
        // Many rows have no preparation, and calling an empty std::function would throw.
        if (each.prepare)
            each.prepare(*pane);
        QPushButton* button = ShownWidgets::button(pane, each.button);
        ASSERT_TRUE(button);
        // Visibility is asked relative to the pane, so it does not matter whether the pane's own
        // window is covered or hidden. The pane may need a few events after a selection before it
        // offers the button.
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisibleTo(pane) && button->isEnabled(); }))
            << "the button is not offered";
        each.check(*pane, *button);
    }

    // A countdown for the slide the show polls.
    ZRQuestionTaskPaneViewController* timed = selectInPowerPoint(slideNumber(QStringLiteral("Multiple Choice")));
    ASSERT_TRUE(timed);
    auto* timer = timed->findChild<QCheckBox*>(QStringLiteral("countdownTimerCheckbox"));
    ASSERT_TRUE(timer);
    // Has an effect beyond this function: pressStripPolling() expects the countdown to start
    // together with polling on this very slide.
    QTest::mouseClick(timer, Qt::LeftButton);
    EXPECT_GT(slides()
                  .at(slideNumber(QStringLiteral("Multiple Choice")) - 1)
                  .toObject()
                  .value(QStringLiteral("countdownTime"))
                  .toInt(),
              0);

    // A slide whose chart was deleted in PowerPoint gets one again.
    const int choice = slideNumber(QStringLiteral("Multiple Choice"));
    // JSON values are copies, so changing the slide here does not change the fake. The slide is
    // put back into the list, the list into the presentation and the presentation into the state,
    // from the inside out.
    QJsonObject presentation = m_fake->state().value(QStringLiteral("presentation")).toObject();
    QJsonArray all = presentation.value(QStringLiteral("slides")).toArray();
    QJsonObject chartless = all.at(choice - 1).toObject();
    chartless.insert(QStringLiteral("chartType"), -1);
    all.replace(choice - 1, chartless);
    presentation.insert(QStringLiteral("slides"), all);
    m_fake->updateState({{QStringLiteral("presentation"), presentation}});
    // The fake was changed behind the companion's back; only a refresh makes it read the slides
    // again.
    press(toolbar(), QStringLiteral("refreshButton"));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 10000));
    // Selected again after the refresh, so that the pane shows the slide as it was just read.
    ZRQuestionTaskPaneViewController* pane = selectInPowerPoint(choice);
    ASSERT_TRUE(pane);
    QPushButton* addChart = ShownWidgets::button(pane, QStringLiteral("addChartButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return addChart->isVisibleTo(pane); }));
    // Uses the same check as the table rows, built and called on the spot. Once the macro has run,
    // the button has done its work and must be gone.
    sends(QStringLiteral("AddChart"))(*pane, *addChart);
    EXPECT_FALSE(addChart->isVisibleTo(pane));
}

void CompanionAsBuiltTest::startSimulatedSession()
{
    ZRToolbarViewController* bar = toolbar();
    press(bar, QStringLiteral("mobileResponsesButton"));
    QWidget* sessions = nullptr;
    // The condition also stores the window it finds, so sessions is set once the wait succeeds.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (sessions = ShownWidgets::windowWith(QStringLiteral("simulatedSessionButton"))); }));
    press(sessions, QStringLiteral("simulatedSessionButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows(bar, QStringLiteral("saveButton")); }));
    // Against the signed-out list of eleven, mobileResponsesButton has gone and five have come:
    // chat, participants, receiver, responses and save. That makes fifteen.
    EXPECT_EQ(visibleButtons(bar),
              "addSlideButton chatButton feedbackButton helpButton participantsButton "
              "preferencesButton questionOptionsButton receiverButton refreshButton "
              "responsesButton resultsPopUpButton saveButton signInSignOutButton "
              "slideShowButton userInfoButton");
}

void CompanionAsBuiltTest::pressSessionButtons()
{
    ZRToolbarViewController* bar = toolbar();
    // Functions and not pointers, because a controller is looked up only after the press that
    // opens its window.
    const std::map<QString, std::function<WindowController*()>> sideWindows{
        {QStringLiteral("participantsButton"), [bar] { return bar->participantsWindowController(); }},
        {QStringLiteral("responsesButton"), [bar] { return bar->responsesWindowController(); }},
        {QStringLiteral("chatButton"), [bar] { return bar->chatWindowController(); }},
    };
    for (const auto& [button, window] : sideWindows) {
        press(bar, button);
        ASSERT_TRUE(window()) << button.toStdString();
        EXPECT_TRUE(window()->window()->isVisible()) << button.toStdString();
        // Closed again, so the window does not stand in the way of the lectern strip's own windows
        // later.
        window()->close();
    }
}

void CompanionAsBuiltTest::pressStripPolling(ZRLecternViewController& lectern)
{
    ZRPollingLabel* status = lectern.pollingStatusLabel();
    // One button both opens and closes polling, so every press has to be followed by a wait for
    // the status. A second press too early would act on the old state.
    press(&lectern, QStringLiteral("pollingButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->text() == QStringLiteral("Open"); }, 10000));
    // The simulated audience answers; the count follows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lectern.responseCountLabel()->text().toInt() > 0; }, 15000));

    // The countdown panel, while polling is open.
    ViewController* countdown = lectern.countdownViewController();
    ASSERT_TRUE(QTest::qWaitFor([&] { return countdown->isVisible(); }));
    auto* time = countdown->findChild<QLabel*>(QStringLiteral("countdownTimeLabel"));
    ZRPowerPointPollingSession& session = m_services->session();
    // The timer was ticked for this slide in pressTaskPane(); without that step no countdown would
    // be running here.
    EXPECT_TRUE(session.countdownTimerRunning()) << "the countdown did not start with polling";
    // Paused before any text is compared, because a running clock would change it between two
    // reads.
    press(countdown, QStringLiteral("playPauseButton"));
    EXPECT_FALSE(session.countdownTimerRunning());
    // Paused, the time shown stays.
    const auto remaining = [&] { return ZRCountdownTimeText::text(session.getCountdownTimeRemaining()); };
    // The label may lag behind the session, so the text is taken only once both agree.
    ASSERT_TRUE(QTest::qWaitFor([&] { return time->text() == remaining(); }));
    const QString shown = time->text();
    press(countdown, QStringLiteral("addTimeButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return time->text() != shown; })) << shown.toStdString();
    // Adding and then subtracting has to lead back to the text noted above, which shows that both
    // buttons move the time by the same step.
    press(countdown, QStringLiteral("subtractTimeButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return time->text() == shown; })) << time->text().toStdString();

    // Closing writes the final chart into the slide.
    const qsizetype charts = macroCount(QStringLiteral("AddChart"));
    press(&lectern, QStringLiteral("pollingButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->text() == QStringLiteral("Closed"); }, 10000));
    // The count was taken before the press, so the charts added earlier from the task pane do not
    // satisfy this wait.
    EXPECT_TRUE(waitForMacro(QStringLiteral("AddChart"), charts));

    // Poll again starts the slide's animations over and opens polling anew.
    const qsizetype resets = macroCount(QStringLiteral("ResetAnimationTimelineForCurrentSlide"));
    press(&lectern, QStringLiteral("repollButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->text() == QStringLiteral("Open"); }, 10000));
    EXPECT_TRUE(waitForMacro(QStringLiteral("ResetAnimationTimelineForCurrentSlide"), resets));
    // Leaves polling closed for the steps that follow, as a repoll has opened it again.
    press(&lectern, QStringLiteral("pollingButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->text() == QStringLiteral("Closed"); }, 10000));
}

void CompanionAsBuiltTest::pressStripSideWindows(ZRLecternViewController& lectern)
{
    struct SideWindow {
        QString button;
        // Asked anew on each use, because the window comes into being with the first press and is
        // null again after the second.
        std::function<WindowController*()> window;
    };
    const QList<SideWindow> sideWindows{
        {QStringLiteral("responsesButton"), [&] { return lectern.responsesWindow(); }},
        {QStringLiteral("joinCodeButton"), [&] { return lectern.joinCodePopupWindow(); }},
        {QStringLiteral("usersButton"), [&] { return lectern.participantWindow(); }},
        {QStringLiteral("chatButton"), [&] { return lectern.chatWindow(); }},
    };
    for (const SideWindow& each : sideWindows) {
        SCOPED_TRACE(each.button.toStdString());
        auto* toggle = lectern.findChild<ZRLecternSelectionButtonCell*>(each.button);
        ASSERT_TRUE(toggle);
        press(&lectern, each.button);
        ASSERT_TRUE(each.window());
        EXPECT_TRUE(each.window()->window()->isVisible());
        // The button's selected look has to follow the window, on opening and on closing alike.
        EXPECT_TRUE(toggle->isSelected());
        // A second press closes the window.
        press(&lectern, each.button);
        EXPECT_TRUE(QTest::qWaitFor([&] { return each.window() == nullptr; }));
        EXPECT_FALSE(toggle->isSelected());
    }

    // Teams, formed in the participants window, offer the team slides.
    press(&lectern, QStringLiteral("usersButton"));
    ASSERT_TRUE(lectern.participantWindow());
    // Pressing btnStartTeams opens a window of its own, and its btnStart both starts the teams and
    // closes it.
    EXPECT_TRUE(pressClosing(lectern.participantWindow()->window(), QStringLiteral("btnStartTeams"),
                             QStringLiteral("btnStart")));
    // The next step needs the teams: the add-slide menu it checks contains Team Leaders and Team
    // Ranking.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_services->session().getTeams().isEmpty(); }, 10000));
    press(&lectern, QStringLiteral("usersButton"));
}

void CompanionAsBuiltTest::pressStripAddSlideMenu(ZRLecternViewController& lectern)
{
    // The slide each entry inserts, by the macro that inserts it.
    const std::map<QAction*, QString> insertions{
        {lectern.menuItemParticipantLeaders(), QStringLiteral("AddUpdateParticipantLeaderSlide")},
        {lectern.menuItemTeamLeaders(), QStringLiteral("AddUpdateTeamLeaderSlide")},
        {lectern.menuItemTeamRanking(), QStringLiteral("AddUpdateTeamRankingSlide")},
        {lectern.menuItemJoinSlide(), QStringLiteral("AddJoinInfoSlide")},
    };
    // The ampersand is deliberate: in a menu a single & marks a shortcut key, so the title comes
    // back whole only if it was escaped on the way.
    const QString customText = QStringLiteral("Q&A: which colour?");
    // Opens the menu afresh and lists what can be chosen at that moment. If no menu appeared the
    // list is empty, and the comparison of titles fails.
    const auto walk = [&] {
        QMenu* menu = menuOf(&lectern, QStringLiteral("addSlideButton"), QStringLiteral("addSlideMenu"));
        if (!menu)
            return QList<QAction*>{};
        return entries(*menu);
    };

    QList<QAction*> items = walk();
    // Before the first custom question there is no recent one, so exactly these five entries are
    // expected.
    EXPECT_EQ(titles(items),
              QStringLiteral("Custom Question…|Participant Leaders|Team Leaders|Team Ranking|Join Slide"));
    for (QAction* item : items) {
        const QString title = item->text();
        SCOPED_TRACE(title.toStdString());
        // This entry opens a window and does not insert a slide by itself, so it is handled apart
        // and has no place in the map of macros.
        if (item == lectern.menuItemCustom()) {
            item->trigger();
            ZRCustomQuestionWindowController* custom = lectern.customQuestionWindowController();
            ASSERT_TRUE(custom);
            ASSERT_TRUE(custom->window()->isVisible());
            custom->questionTextView()->setPlainText(customText);
            // Each line of the field is one answer, so two are given here.
            custom->answerTextView()->setPlainText(QStringLiteral("Red\nGreen"));
            const qsizetype inserts = macroCount(QStringLiteral("AddSlide"));
            press(custom->window(), QStringLiteral("insertButton"));
            ASSERT_TRUE(waitForMacro(QStringLiteral("AddSlide"), inserts));
            // The fake makes the inserted slide the current one, so the text is read from there.
            EXPECT_EQ(currentSlide().value(QStringLiteral("questionText")).toString(), customText);
            continue;
        }
        const auto macro = insertions.find(item);
        ASSERT_NE(macro, insertions.end()) << "an entry the test does not know";
        const qsizetype inserts = macroCount(macro->second);
        item->trigger();
        EXPECT_TRUE(waitForMacro(macro->second, inserts));
    }

    // The custom question comes back under Recent, titled as written.
    items = walk();
    // The five entries from before and the recent question, which comes directly after the custom
    // entry at index 1.
    ASSERT_EQ(items.size(), 6);
    QAction* recent = items.at(1);
    // Read through iconText(), as text() still holds the doubled && that stands for a literal
    // ampersand.
    EXPECT_EQ(recent->iconText(), customText);
    const qsizetype inserts = macroCount(QStringLiteral("AddSlide"));
    // A recent question is inserted directly, without the window being filled in again.
    recent->trigger();
    ASSERT_TRUE(waitForMacro(QStringLiteral("AddSlide"), inserts));
    EXPECT_EQ(currentSlide().value(QStringLiteral("questionText")).toString(), customText);
}

void CompanionAsBuiltTest::pressResultNavigation(ZRLecternViewController& lectern)
{
    // The show moves to a leader slide, whose pages the navigation turns.
    const int leaders = slideNumber(QStringLiteral("Participant Leaders"));
    ASSERT_GT(leaders, 0);
    // Takes the slide's number counted from 1, as slideNumber() gives it.
    m_services->proxy().runScript(ZRPowerPointMacros::goToSlide(leaders));
    QWidget* navigation = lectern.resultsNavigationView();
    // The navigation is shown once the companion knows of the new slide, so its visibility also
    // tells that the move has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return navigation->isVisible(); }, 10000));
    const std::map<QString, QString> requests{{QStringLiteral("previousButton"), ZRResultPaging::kPreviousAction},
                                              {QStringLiteral("nextButton"), ZRResultPaging::kNextAction}};
    for (const auto& [button, action] : requests) {
        const QJsonArray parameters{action};
        // Both buttons send the same macro and differ only in the action they pass, so the calls
        // are counted by their parameters. By name alone, one button could pass for the other.
        const auto sent = [&] { return macroCount(QStringLiteral("SendCurrentSlideInfo"), parameters); };
        const qsizetype before = sent();
        press(navigation, button);
        EXPECT_TRUE(QTest::qWaitFor([&] { return sent() > before; })) << button.toStdString();
    }
}

void CompanionAsBuiltTest::pressStrip()
{
    press(toolbar(), QStringLiteral("slideShowButton"));
    // The strip appears only after the show has started and been reported back, hence the longer
    // limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip() != nullptr; }, 15000));
    // Valid only while the show lasts; after the end is reported below, this reference is not used
    // any more.
    ZRLecternViewController& lectern = *strip();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lectern.window()->isVisible() && !toolbar()->window()->isVisible(); }));
    EXPECT_EQ(lectern.pollingStatusLabel()->text(), QStringLiteral("Closed"));

    // The presenter moves the show to the multiple-choice slide.
    const int first = slideNumber(QStringLiteral("Multiple Choice"));
    ASSERT_GT(first, 0);
    m_services->proxy().runScript(ZRPowerPointMacros::goToSlide(first));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // There may be no slide yet, and the index is text: slide 2 is compared as "2".
        const std::optional<ZRSlideInfo> shown = m_services->proxy().currentSlideInfo();
        return shown && shown->slideIndex == QString::number(first);
    }));

    // Polling comes first, as it needs the multiple-choice slide the show is on. The side windows
    // form the teams that the menu step expects, and the navigation comes last because it moves
    // the show elsewhere.
    pressStripPolling(lectern);
    pressStripSideWindows(lectern);
    pressStripAddSlideMenu(lectern);
    pressResultNavigation(lectern);

    // PowerPoint reports the end of the show: the toolbar comes back.
    LoopbackClient addIn;
    // Connects to the real socket server in the role of the add-in, so the report takes the same
    // way as one from PowerPoint.
    ASSERT_TRUE(addIn.connectTo(m_services->messenger().socketServer().listeningPort()));
    // The bytes 2 and 3 frame the message. The literal is written in pieces because in "\x025" the
    // 5 would be read as part of the hexadecimal escape and give a single character.
    addIn.send(QByteArray("\x02") + "5_" + QByteArray("\x03"));
    // Both are required: the toolbar is visible again and the strip's controller is gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return toolbar()->window()->isVisible() && strip() == nullptr; }, 10000));
}

TEST_F(CompanionAsBuiltTest, EveryControlDoesWhatItsLabelSays)
{
    ASSERT_TRUE(m_fake->isValid());
    // Connected before the start, so that a start-up that finishes quickly is not missed.
    QSignalSpy startedUp(&delegate(), &AppDelegate::startUpFinished);
    delegate().applicationDidFinishLaunching();
    ASSERT_TRUE(startedUp.wait(20000)) << "the start-up did not finish";
    ASSERT_TRUE(toolbar());
    ASSERT_TRUE(QTest::qWaitFor([&] { return toolbar()->window()->isVisible(); }));

    // From here on the order is fixed. An assertion that fails in a helper ends that helper only,
    // so a later failure may merely follow from an earlier one.
    pressToolbarSignedOut();
    pressToolbarSignedIn();
    pressAddSlideMenu();
    pressTaskPane();

    startSimulatedSession();
    pressSessionButtons();
    pressStrip();

    // End asks first; the session's buttons go.
    ZRToolbarViewController* bar = toolbar();
    // Answering the alert with its first button confirms the end, so the session is over once this
    // returns and its events have run.
    EXPECT_EQ(alertOf([&] { press(bar, QStringLiteral("saveButton")); }),
              QStringLiteral("Are you sure you want to end this session?"));
    // The button that starts a session comes back in place of the one that ends it, the reverse of
    // the change in startSimulatedSession().
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows(bar, QStringLiteral("mobileResponsesButton")); }));
    EXPECT_FALSE(shows(bar, QStringLiteral("saveButton")));

    press(bar, QStringLiteral("signInSignOutButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return ShownWidgets::button(bar, QStringLiteral("signInSignOutButton"))->text() == QStringLiteral("Sign In");
    }));
    // The sign-out takes back what the sign-in had added to the toolbar.
    EXPECT_FALSE(shows(bar, QStringLiteral("receiverButton")));
}

} // namespace
