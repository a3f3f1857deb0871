/*
 * Drives a ZRPowerPointProxy by posting the notifications an add-in would send, then compares the
 * scripts reaching the recording runner, in order, with the expected macro and AppleScript texts.
 * The fixture puts its own observers on the same notification center, so the tests can also count
 * show and refresh starts and collect slide infos that the proxy posts again. A show start without
 * events passes through a refresh: the proxy asks for the presentation, the test answers, the
 * refresh finishes, and a slide info then launches the show. A proxy must exist before the posts
 * it is meant to react to.
 */
#include "ProxyOperationsFixture.h"

#include "ZRApplicationNotifications.h"

#include "PowerPoint Setup/ZRPowerPointActions.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRPowerPointScripts.h"
#include "PowerPoint Setup/ZRPowerPointThemeColors.h"
#include "PowerPoint Setup/ZRWebAddinBetaConverterProtocol.h"

#include <QTest>

#include <chrono>

namespace {

using Macros = ZRPowerPointMacros;

ZRSlideInfo slideInfo(const QString& action, const QString& slideIndex)
{
    return {action, slideIndex, QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"), ZRSlideType::multiChoiceSlide,
            2,      false};
}

// The nullopt is the beta info, so these infos take the ordinary refresh path. The zkOS text
// decides whether slides are converted first: with "6" the proxy sends RefreshSlides alone, with
// "5" or "2" it sends ConvertPCSlides before it.
ZRPresentationInfoWrapper presentationInfo(const QString& action, const QString& zkOS = QStringLiteral("6"))
{
    return {action, std::nullopt,
            ZRTessaronPresentationInfo{QStringLiteral("1"), QStringLiteral("1.0"), zkOS, QString()}};
}

// The proxy owns its converter through a unique_ptr, so the count is kept outside, in an int held
// by reference. That int has to outlive the proxy, which is why the tests declare it before the
// proxy.
class CountingBetaConverter final : public ZRWebAddinBetaConverterProtocol
{
public:
    explicit CountingBetaConverter(int& clears)
        : m_clears(clears)
    {
    }
    void clearConvertedSlides() override { ++m_clears; }

private:
    int& m_clears;
};

class ZRPowerPointProxySlideShowTests : public ProxyOperationsFixture
{
protected:
    // The observers are added here, before a test body creates its proxy, so they also see
    // whatever the proxy posts from its first moment on.
    ZRPowerPointProxySlideShowTests()
    {
        m_tokens.push_back(
            m_center.addObserver(kNotificationSlideShowStarted, [this](const Notification&) { ++m_slideShowStarts; }));
        m_tokens.push_back(
            m_center.addObserver(kNotificationRefreshStarted, [this](const Notification&) { ++m_refreshStarts; }));
        // The action filter separates the proxy's reposts from the slide infos that the tests post
        // as input, such as those with kActionRefreshTaskPane. The pointer is null when the
        // payload has another type, which one test posts under this name on purpose.
        m_tokens.push_back(m_center.addObserver(kNotificationSlideInfo, [this](const Notification& notification) {
            if (const auto* info = notification.object<ZRSlideInfo>(); info && info->action == kActionPowerPointEvent) {
                std::lock_guard lock(m_mutex);
                m_reposted << *info;
            }
        }));
    }

    QString macro(const ZRPowerPointMacro& macro) const
    {
        return ZRPowerPointScripts::macroScript(kApplicationName, macro.name, macro.parameters);
    }
    QString runSlideShowScript(bool presenterView) const
    {
        return ZRPowerPointScripts::runSlideShowScript(kApplicationName, presenterView);
    }
    // Returns a copy made under the lock, so callers can compare it while the observer goes on
    // appending.
    QList<ZRSlideInfo> reposted() const
    {
        std::lock_guard lock(m_mutex);
        return m_reposted;
    }

    // The add-in's answers to a slide-show refresh.
    void answerRefresh(const QString& zkOS = QStringLiteral("6"))
    {
        // Both answers carry the action of the slide-show refresh, since a finish with another
        // action is ignored. The presentation info has to come first: it makes the proxy send
        // RefreshSlides, and the finish then closes that refresh.
        m_center.post(kNotificationPresentationInfo, presentationInfo(kActionStartSlideShowRefresh, zkOS));
        m_center.post(kNotificationRefreshFinished, kActionStartSlideShowRefresh);
    }

    // The first two macros go out when the refresh begins. RefreshSlides follows once the
    // presentation info has been answered, so the complete list can be expected after
    // answerRefresh() and not before.
    QStringList refreshMacros() const
    {
        return {macro(Macros::sendThemeColors(kActionRefreshRequestThemeColors)),
                macro(Macros::getPresentationInfo(kActionStartSlideShowRefresh)),
                macro(Macros::refreshSlides(kActionStartSlideShowRefresh))};
    }

    std::atomic<int> m_slideShowStarts = 0;
    std::atomic<int> m_refreshStarts = 0;
    // Mutable so that the const reposted() can lock it.
    mutable std::mutex m_mutex;
    QList<ZRSlideInfo> m_reposted;
    std::vector<ObserverToken> m_tokens;
};

// Without event support the proxy does not know the current slide, so the start has two stages: a
// refresh, then a request for the slide whose answer launches the show.
TEST_F(ZRPowerPointProxySlideShowTests, ToolbarStartWithoutEventsRefreshesThenRunsTheShowAtTheReportedSlide)
{
    ZRPowerPointProxy proxy(services());

    proxy.startSlideShow(false);
    EXPECT_TRUE(proxy.slideShowStarting());
    // The progress text appears later than the call, so the wait runs the event loop until the
    // refresh is under way. Answering before that point would test another order of events.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_progress.texts().size() == 1; }, 5000));
    EXPECT_EQ(m_progress.texts().first(), QStringLiteral("Refreshing Slides"));
    EXPECT_FALSE(proxy.sendCurrentSlideInfoNotification());

    answerRefresh();
    EXPECT_EQ(m_refreshStarts, 1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_progress.hides() == 1; }, 5000));
    // The finished refresh alone starts nothing. The show waits for a slide info with
    // kActionStartSlideShow, posted next.
    EXPECT_EQ(m_slideShowStarts, 0);
    EXPECT_FALSE(proxy.slideShowRunning());

    m_center.post(kNotificationSlideInfo, slideInfo(kActionStartSlideShow, QStringLiteral("3")));

    // In order: three refresh macros, the two requests for the current and the selected slides,
    // then the launch. The reported "3" becomes GoToSlide 3, sent after the run script because the
    // show must exist before it can move. Activation and SlideShowStarted come last; with event
    // support both are left out.
    QStringList expected = refreshMacros();
    expected << macro(Macros::sendCurrentSlideInfo(kActionStartSlideShow)) << macro(Macros::sendSelectedSlides())
             << runSlideShowScript(false) << macro(Macros::goToSlide(3))
             << ZRPowerPointScripts::activateScript(kApplicationName) << macro(Macros::slideShowStarted());
    EXPECT_EQ(m_runner.scripts(), expected);
    EXPECT_TRUE(proxy.slideShowRunning());
    EXPECT_FALSE(proxy.slideShowStarting());
    EXPECT_EQ(m_slideShowStarts, 1);
}

// With event support the stored slide is used at once, and the refresh happens later, when the
// add-in reports the start. Both halves together must count as one show start.
TEST_F(ZRPowerPointProxySlideShowTests, ToolbarStartWithEventsRunsAtOnceAndTheReportedStartRepostsNothing)
{
    // Two screens turn presenter view on, hence the true in the expected run script. The tests
    // that leave the count alone expect false.
    m_screenCount = 2;
    ZRPowerPointProxy proxy(services());
    proxy.setEventsSupported(true);
    m_center.post(kNotificationSlideInfo, slideInfo(kActionRefreshTaskPane, QStringLiteral("4")));

    proxy.startSlideShow(false);
    EXPECT_EQ(m_runner.scripts(), (QStringList{runSlideShowScript(true), macro(Macros::goToSlide(4))}));
    EXPECT_TRUE(proxy.slideShowStartedFromToolbar());

    // The add-in reports the start, as the messenger passes it on.
    m_runner.clear();
    // These three calls stand for the reported start. The flag is cleared before the refresh
    // starts, and the refresh must leave it cleared because this show came from the toolbar;
    // otherwise the slide would be posted again.
    proxy.setSlideShowStarting(true);
    proxy.setSendCurrentSlideInfoNotification(false);
    proxy.startRefreshForSlideshow(true);
    EXPECT_FALSE(proxy.sendCurrentSlideInfoNotification());
    answerRefresh();

    EXPECT_EQ(m_runner.scripts(), refreshMacros());
    EXPECT_TRUE(proxy.slideShowRunning());
    EXPECT_FALSE(proxy.slideShowStarting());
    EXPECT_FALSE(proxy.slideShowStartedFromToolbar());
    EXPECT_EQ(m_slideShowStarts, 1);
    // The wait has to exceed the delay of a repost, which the next test measures as at least 450
    // ms. After 800 ms an unwanted repost would have arrived.
    QTest::qWait(800);
    EXPECT_TRUE(reposted().isEmpty());
}

// Here the argument true means that the show was started in PowerPoint itself, so no run script
// may be sent. The proxy refreshes and afterwards posts the current slide once more as a
// PowerPoint event.
TEST_F(ZRPowerPointProxySlideShowTests, StartInPowerPointRepostsTheSlideAsItWasWhenTheRefreshFinished)
{
    ZRPowerPointProxy proxy(services());
    proxy.setEventsSupported(true);
    m_center.post(kNotificationSlideInfo, slideInfo(kActionRefreshTaskPane, QStringLiteral("2")));

    proxy.startSlideShow(true);
    EXPECT_TRUE(m_runner.scripts().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_progress.texts().size() == 1; }, 5000));
    EXPECT_TRUE(proxy.sendCurrentSlideInfoNotification());
    // Taken before the answers, so the measured span covers at least the whole delay between the
    // finish and the repost.
    const auto finished = std::chrono::steady_clock::now();
    answerRefresh(QStringLiteral("5"));
    // Arrives after the finish but before the delayed repost. The repost must still say "2", the
    // slide held when the refresh finished, and because it is itself a slide info it replaces "7"
    // as the proxy's current one.
    m_center.post(kNotificationSlideInfo, slideInfo(kActionRefreshTaskPane, QStringLiteral("7")));

    EXPECT_TRUE(proxy.slideShowRunning());
    EXPECT_EQ(m_slideShowStarts, 1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return reposted().size() == 1; }, 5000));
    EXPECT_GE(std::chrono::steady_clock::now() - finished, std::chrono::milliseconds(450));
    ZRSlideInfo expected = slideInfo(kActionPowerPointEvent, QStringLiteral("2"));
    EXPECT_EQ(reposted().first(), expected);
    EXPECT_EQ(proxy.currentSlideInfo(), expected);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_progress.hides() == 1; }, 5000));

    QStringList macrosRun = refreshMacros();
    // Product "5" needs converting, so ConvertPCSlides sits at index 2, between
    // GetPresentationInfo and RefreshSlides.
    macrosRun.insert(2, macro(Macros::convertPCSlides()));
    EXPECT_EQ(m_runner.scripts(), macrosRun);
}

// No slide info has been posted, so there is no index to go to and the run script stands alone.
TEST_F(ZRPowerPointProxySlideShowTests, ToolbarStartWithEventsAndNoSlideRunsTheShowWithoutGoingToSlideZero)
{
    ZRPowerPointProxy proxy(services());
    proxy.setEventsSupported(true);

    proxy.startSlideShow(false);

    EXPECT_EQ(m_runner.scripts(), QStringList{runSlideShowScript(false)});
}

class StartSlideShowIndexTests : public ZRPowerPointProxySlideShowTests,
                                 public ::testing::WithParamInterface<const char*>
{};

// A refused index stops the launch but not the storing: the text is kept exactly as it came.
TEST_P(StartSlideShowIndexTests, SlideIndexThatIsNoPositiveNumberRunsNothing)
{
    ZRPowerPointProxy proxy(services());

    m_center.post(kNotificationSlideInfo, slideInfo(kActionStartSlideShow, QString::fromUtf8(GetParam())));

    EXPECT_TRUE(m_runner.scripts().isEmpty());
    EXPECT_FALSE(proxy.slideShowRunning());
    EXPECT_EQ(m_slideShowStarts, 0);
    EXPECT_EQ(proxy.currentSlideInfo()->slideIndex, QString::fromUtf8(GetParam()));
}

// "0" and "-2" are numbers but not positive, the empty text and "three" are no numbers, and
// surrounding spaces count as malformed. The last value, near 1e20, is beyond even a 64-bit
// integer and must be refused rather than wrapped.
INSTANTIATE_TEST_SUITE_P(Indexes, StartSlideShowIndexTests,
                         ::testing::Values("0", "", "three", "-2", " 3", "3 ", "99999999999999999999"));

// A leading plus is accepted: "+12" is read as 12 and the macro carries the plain number.
// Activation and SlideShowStarted, sent in the case without events, are absent.
TEST_F(ZRPowerPointProxySlideShowTests, StartSlideShowWithEventsRunsWithoutActivatingPowerPoint)
{
    ZRPowerPointProxy proxy(services());
    proxy.setEventsSupported(true);

    m_center.post(kNotificationSlideInfo, slideInfo(kActionStartSlideShow, QStringLiteral("+12")));

    EXPECT_EQ(m_runner.scripts(), (QStringList{runSlideShowScript(false), macro(Macros::goToSlide(12))}));
    EXPECT_TRUE(proxy.slideShowRunning());
    EXPECT_EQ(m_slideShowStarts, 1);
}

TEST_F(ZRPowerPointProxySlideShowTests, SlideInfoOfAnyOtherActionIsOnlyStored)
{
    ZRPowerPointProxy proxy(services());

    for (const QString& action : {kActionOpenPolling, kActionRefreshTaskPane, kActionPowerPointEvent}) {
        m_center.post(kNotificationSlideInfo, slideInfo(action, QStringLiteral("5")));
        EXPECT_EQ(proxy.currentSlideInfo(), slideInfo(action, QStringLiteral("5")));
    }
    EXPECT_TRUE(m_runner.scripts().isEmpty());
}

struct PresentationCase {
    const char* name;
    ZRPresentationInfoWrapper info;
    QStringList macroNames;
    int refreshStarts;
    int converterClears;

    // GoogleTest finds this through argument-dependent lookup and prints the case name in failures
    // instead of the object's raw bytes.
    friend void PrintTo(const PresentationCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class PresentationInfoTests : public ZRPowerPointProxySlideShowTests,
                              public ::testing::WithParamInterface<PresentationCase>
{};

TEST_P(PresentationInfoTests, PresentationInfoIsStoredAndDecidesTheRefresh)
{
    int clears = 0;
    ZRPowerPointProxy::Services proxyServices = services();
    proxyServices.makeBetaConverter = [&clears] { return std::make_unique<CountingBetaConverter>(clears); };
    ZRPowerPointProxy proxy(proxyServices);

    m_center.post(kNotificationPresentationInfo, GetParam().info);

    EXPECT_EQ(proxy.currentPresentationInfo(), GetParam().info);
    EXPECT_EQ(m_runner.macroNames(), GetParam().macroNames);
    EXPECT_EQ(m_refreshStarts, GetParam().refreshStarts);
    EXPECT_EQ(clears, GetParam().converterClears);
    // The converter is made on demand, so it exists just in the case that cleared one.
    EXPECT_EQ(proxy.qmxBetaConverter() != nullptr, GetParam().converterClears > 0);
    if (GetParam().refreshStarts > 0) {
        // The names compared above say nothing about parameters. This checks that RefreshSlides
        // carries the action of the posted info.
        EXPECT_EQ(macros().last(), Macros::refreshSlides(GetParam().info.action));
    }
}

// Default values are enough, since it is the presence of the beta info that selects the converter
// path.
const ZRPresentationInfo kBetaInfo{};

// The action is looked at first: a task pane check does nothing even with beta info. Beta info
// then wins over the other info and replaces the refresh by SendBetaAddInSlideData. A presentation
// with neither is refreshed without conversion.
INSTANTIATE_TEST_SUITE_P(
    Presentations, PresentationInfoTests,
    ::testing::Values(
        PresentationCase{
            "TaskPaneCheck", {kActionTaskPanePresentationCheck, kBetaInfo, ZRTessaronPresentationInfo{}}, {}, 0, 0},
        PresentationCase{"BetaAddIn",
                         {kActionStartSlideShowRefresh, kBetaInfo, ZRTessaronPresentationInfo{}},
                         {QStringLiteral("SendBetaAddInSlideData")},
                         0,
                         1},
        PresentationCase{"OlderProductOnMac",
                         presentationInfo(kActionToolbarRefresh, QStringLiteral("6")),
                         {QStringLiteral("RefreshSlides")},
                         1,
                         0},
        PresentationCase{"OlderProductElsewhere",
                         presentationInfo(kActionToolbarRefresh, QStringLiteral("2")),
                         {QStringLiteral("ConvertPCSlides"), QStringLiteral("RefreshSlides")},
                         1,
                         0},
        PresentationCase{"NoTags",
                         {kActionStartSlideShowRefresh, std::nullopt, std::nullopt},
                         {QStringLiteral("RefreshSlides")},
                         1,
                         0}),
    [](const ::testing::TestParamInfo<PresentationCase>& info) { return std::string(info.param.name); });

// Two beta presentations give one factory call and two clears, so the converter is emptied before
// its first batch as well as before later ones.
TEST_F(ZRPowerPointProxySlideShowTests, BetaConverterIsMadeOnceAndEmptiedBeforeEveryBatch)
{
    int clears = 0;
    int made = 0;
    ZRPowerPointProxy::Services proxyServices = services();
    proxyServices.makeBetaConverter = [&] {
        ++made;
        return std::make_unique<CountingBetaConverter>(clears);
    };
    ZRPowerPointProxy proxy(proxyServices);

    m_center.post(kNotificationPresentationInfo,
                  ZRPresentationInfoWrapper{kActionToolbarRefresh, kBetaInfo, std::nullopt});
    m_center.post(kNotificationPresentationInfo,
                  ZRPresentationInfoWrapper{kActionToolbarRefresh, kBetaInfo, std::nullopt});

    EXPECT_EQ(made, 1);
    EXPECT_EQ(clears, 2);
}

TEST_F(ZRPowerPointProxySlideShowTests, RefreshFinishedForAnotherActionChangesNothing)
{
    ZRPowerPointProxy proxy(services());
    proxy.setSlideShowStarting(true);

    m_center.post(kNotificationRefreshFinished, kActionToolbarRefresh);
    // Rebuilding the name with another payload type lets the test post an int, and next no object
    // at all, under the refresh-finished name.
    m_center.post(NotificationName<int>(kNotificationRefreshFinished), 7);
    m_center.post(NotificationName<void>(kNotificationRefreshFinished));
    // Gives deferred work a chance to run, so that a progress window hidden late would still be
    // noticed.
    QTest::qWait(50);

    EXPECT_TRUE(m_runner.scripts().isEmpty());
    EXPECT_TRUE(proxy.slideShowStarting());
    EXPECT_FALSE(proxy.slideShowRunning());
    EXPECT_EQ(m_progress.hides(), 0);
}

TEST_F(ZRPowerPointProxySlideShowTests, ThemeColorsGoToTheProxyAndBothGenerators)
{
    ZRPowerPointProxy proxy(services());
    const QList<QColor> colors{QColor(255, 0, 0), QColor(0, 255, 0)};

    m_center.post(kNotificationThemeColors, ZRPowerPointThemeColors{kActionInitialize, colors, QColor(0, 0, 255)});

    EXPECT_EQ(proxy.chartColors(), colors);
    EXPECT_EQ(proxy.labelColor(), QColor(0, 0, 255));
    EXPECT_EQ(m_chartGenerator.schemeColors(), colors);
    EXPECT_EQ(m_chartGenerator.labelColor(), QColor(0, 0, 255));
    EXPECT_EQ(m_wordCloudGenerator.schemeColors(), colors);
}

// Each post pairs a known name with a payload meant for something else. The proxy must leave its
// state unset, not read the object as the expected type.
TEST_F(ZRPowerPointProxySlideShowTests, ObjectsOfAnotherTypeAreIgnored)
{
    ZRPowerPointProxy proxy(services());

    m_center.post(NotificationName<QString>(kNotificationThemeColors), QStringLiteral("colours"));
    m_center.post(NotificationName<ZRPresentationInfoWrapper>(kNotificationSlideInfo),
                  presentationInfo(kActionStartSlideShowRefresh));
    m_center.post(NotificationName<ZRSlideInfo>(kNotificationPresentationInfo),
                  slideInfo(kActionStartSlideShow, QStringLiteral("1")));

    EXPECT_TRUE(proxy.chartColors().isEmpty());
    EXPECT_FALSE(proxy.currentSlideInfo());
    EXPECT_FALSE(proxy.currentPresentationInfo());
    EXPECT_TRUE(m_runner.scripts().isEmpty());
}

TEST_F(ZRPowerPointProxySlideShowTests, ActivationBringsPowerPointToTheFrontUnlessTheShowRuns)
{
    ZRPowerPointProxy proxy(services());

    // The script from this first activation is dropped by the clear() below; the test judges
    // activation during the show and after its end.
    m_center.post(kNotificationApplicationDidBecomeActive);
    m_center.post(kNotificationSlideInfo, slideInfo(kActionStartSlideShow, QStringLiteral("1")));
    m_runner.clear();
    m_center.post(kNotificationApplicationDidBecomeActive);
    EXPECT_TRUE(m_runner.scripts().isEmpty());

    m_center.post(kNotificationSlideShowEnded);
    EXPECT_FALSE(proxy.slideShowRunning());
    m_center.post(kNotificationApplicationDidBecomeActive);
    EXPECT_EQ(m_runner.scripts(), QStringList{ZRPowerPointScripts::frontWindowScript(kApplicationName)});
}

// The notification ends the starting state whoever posts it, but does not mark the show as
// running.
TEST_F(ZRPowerPointProxySlideShowTests, AnySlideShowStartedClearsStarting)
{
    ZRPowerPointProxy proxy(services());
    proxy.setSlideShowStarting(true);

    m_center.post(kNotificationSlideShowStarted);

    EXPECT_FALSE(proxy.slideShowStarting());
    EXPECT_FALSE(proxy.slideShowRunning());
}

} // namespace
