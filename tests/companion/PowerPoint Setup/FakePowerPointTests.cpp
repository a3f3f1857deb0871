/*
 * Checks the fake PowerPoint together with the real proxy, script runner and receivers. The proxy
 * runs scripts against the fake, which logs each call, keeps its state and sends reports as the
 * add-in would, either over TCP or through a message port. Receivers collects the reports from
 * both ways, and the tests compare them with the fake's log and state. The receivers must be
 * started before the fake and the settings are told where to send. A derived fixture begins with
 * PowerPoint already running, so its tests can go straight to the macros.
 */
#include "AppleScript/ZRScriptRunner.h"
#include "Foundation/MessagePort.h"
#include "PowerPoint Setup/ZRPowerPointActions.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointSocketServer.h"
#include "ProxyTestFixture.h"
#include "ZKDataObjects/ZRGlobalPaths.h"
#include "support/FakePowerPoint.h"

#include <QHash>
#include <QJsonArray>
#include <QMultiMap>
#include <QTest>

#include <gtest/gtest.h>

#include <mutex>

namespace {

struct Message {
    int id;
    QString text;
};

// Messages may be delivered off the main thread while a test polls for them, so both methods take
// the mutex, and messages returns a copy that later arrivals do not change.
class RecordingDelegate final : public ZRPowerPointSocketServerDelegate
{
public:
    void handleMessage(long long messageID, const QString& messageString) override
    {
        std::lock_guard lock(m_mutex);
        m_messages.push_back({static_cast<int>(messageID), messageString});
    }
    QList<Message> messages() const
    {
        std::lock_guard lock(m_mutex);
        return m_messages;
    }

private:
    mutable std::mutex m_mutex;
    QList<Message> m_messages;
};

// The two ways in for the add-in's reports: the add-in socket server and a message port.
class Receivers
{
public:
    explicit Receivers(ZRLoggerProtocol& logger)
        : m_server(logger)
        , m_port(
              m_portFolder.path(), QStringLiteral("com.example.fake.port"),
              [this](std::int32_t id, const std::optional<QByteArray>& data) {
                  std::lock_guard lock(m_mutex);
                  // A message without data is kept with an empty text, so it still counts as
                  // received.
                  m_portMessages.push_back({id, data ? QString::fromUtf8(*data) : QString()});
              },
              [](const QString&) {})
    {
        m_server.setDelegate(m_delegate);
    }

    // Port 0 lets the system choose a free one, so test runs do not compete for a fixed number.
    // tcpPort is therefore meaningful only after start. If the server fails, the message port is
    // not tried.
    bool start() { return m_server.startServer(0) && m_port.start(); }
    int tcpPort() const { return m_server.listeningPort(); }
    QString messagePortPath() const { return m_port.socketPath(); }

    QList<Message> socketMessages() const { return m_delegate->messages(); }
    QList<Message> portMessages() const
    {
        std::lock_guard lock(m_mutex);
        return m_portMessages;
    }

private:
    std::shared_ptr<RecordingDelegate> m_delegate = std::make_shared<RecordingDelegate>();
    ZRPowerPointSocketServer m_server;
    QTemporaryDir m_portFolder;
    mutable std::mutex m_mutex;
    QList<Message> m_portMessages;
    MessagePort m_port;
};

class FakePowerPointTests : public ProxyTestFixture
{
protected:
    // The receivers start before their addresses are read. The TCP port goes into the settings,
    // where the proxy takes it from, while the message port's path goes straight into the fake's
    // state.
    void SetUp() override
    {
        ProxyTestFixture::SetUp();
        ASSERT_TRUE(m_fake.isValid());
        ASSERT_TRUE(m_receivers.start());
        m_settings.systemSettings().setPowerPointSocketPort(m_receivers.tcpPort());
        m_fake.updateState({{QStringLiteral("messagePortPath"), m_receivers.messagePortPath()}});
    }

    ZRPowerPointProxy::Services services()
    {
        ZRPowerPointProxy::Services services = ProxyTestFixture::services(m_runner);
        // The listener already runs in Receivers, so this only notes the requested port and
        // answers as the test wishes. Setting m_serverListens to false plays a listener that could
        // not start, without stopping the real one.
        services.startSocketServer = [this](int port) {
            m_startedPort = port;
            return m_serverListens;
        };
        return services;
    }

    // Waits for the reports that the fake sent while the main thread was blocked in a run.
    QList<Message> socketMessages(qsizetype count)
    {
        // The result of the wait is ignored on purpose. After 5 seconds the caller gets whatever
        // has arrived and its own check on the size fails with the real number. More messages than
        // count are returned too.
        static_cast<void>(QTest::qWaitFor([&] { return m_receivers.socketMessages().size() >= count; }, 5000));
        return m_receivers.socketMessages();
    }
    QList<Message> portMessages(qsizetype count)
    {
        static_cast<void>(QTest::qWaitFor([&] { return m_receivers.portMessages().size() >= count; }, 5000));
        return m_receivers.portMessages();
    }

    FakePowerPoint m_fake{m_settings};
    ZRScriptRunner m_runner{m_settings.systemSettings(), m_logger};
    Receivers m_receivers{m_logger};
    bool m_serverListens = true;
    int m_startedPort = 0;
};

TEST_F(FakePowerPointTests, LaunchStartsPowerPointRegistersTheAddInAndGetsTheThemeColoursOverTcp)
{
    ZRPowerPointProxy proxy(services());

    ASSERT_TRUE(proxy.launchPowerPoint());

    EXPECT_EQ(m_startedPort, m_receivers.tcpPort());
    const QList<QJsonObject> calls = m_fake.calls();
    // One registration and five macros make at least six calls; the log also holds the reports the
    // fake sent, so the exact number is not fixed here.
    ASSERT_GE(calls.size(), 6);
    EXPECT_EQ(calls.first().value(QStringLiteral("script")).toString(), QStringLiteral("register"));
    EXPECT_FALSE(calls.first().value(QStringLiteral("powerPointWasRunning")).toBool());
    EXPECT_EQ(calls.first().value(QStringLiteral("addInPath")).toString(),
              ZRGlobalPaths::powerPoint2016VelamaxAddInDirectory() + QStringLiteral("/VelamaxAddIn.ppam"));
    // The order counts: SetUseSocket has to come before SendThemeColors, or the colours would be
    // sent before the fake knows which way to use.
    EXPECT_EQ(m_fake.macroNames(),
              (QStringList{QStringLiteral("SetUseSocket"), QStringLiteral("SetPaths"),
                           QStringLiteral("SetShapeDescriptionText"), QStringLiteral("SetPresentationInfo"),
                           QStringLiteral("SendThemeColors")}));
    // A successful script is not enough, because a macro also succeeds when PowerPoint is not
    // running. The ran entry tells the two apart.
    for (const QJsonObject& macro : m_fake.calls(QStringLiteral("macro")))
        EXPECT_TRUE(macro.value(QStringLiteral("ran")).toBool())
            << macro.value(QStringLiteral("name")).toString().toStdString();

    const QJsonObject state = m_fake.state();
    EXPECT_TRUE(state.value(QStringLiteral("running")).toBool());
    EXPECT_TRUE(state.value(QStringLiteral("useSocket")).toBool());
    EXPECT_EQ(state.value(QStringLiteral("port")).toInt(), m_receivers.tcpPort());

    const QList<Message> messages = socketMessages(1);
    // Exactly one report with number 4 is expected, split into twelve fields by the separator. The
    // first field repeats the action that asked for the colours.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().id, 4);
    const QStringList fields = messages.first().text.split(QStringLiteral("|*#*|"));
    EXPECT_EQ(fields.size(), 12);
    EXPECT_EQ(fields.first(), QStringLiteral("Initialize"));
    // Nothing may arrive by the other way as well.
    EXPECT_TRUE(m_receivers.portMessages().isEmpty());
}

TEST_F(FakePowerPointTests, AnswersComeOverTheMessagePortWhenSocketsAreOff)
{
    // Has to be set before the launch, since the launch tells the add-in which way to answer.
    m_settings.softwareSettings().setUsePowerPointSockets(false);
    ZRPowerPointProxy proxy(services());

    ASSERT_TRUE(proxy.launchPowerPoint());

    const QList<Message> messages = portMessages(1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().id, 4);
    EXPECT_TRUE(messages.first().text.startsWith(QStringLiteral("Initialize|*#*|")));
}

TEST_F(FakePowerPointTests, ListenerThatDidNotStartSendsTheAnswersToTheMessagePort)
{
    // The settings still allow sockets here; only the failed start makes the proxy choose the
    // message port.
    m_serverListens = false;
    ZRPowerPointProxy proxy(services());

    ASSERT_TRUE(proxy.launchPowerPoint());

    EXPECT_FALSE(m_fake.state().value(QStringLiteral("useSocket")).toBool());
    EXPECT_EQ(portMessages(1).size(), 1);
    EXPECT_TRUE(m_receivers.socketMessages().isEmpty());
}

TEST_F(FakePowerPointTests, RunningPowerPointIsToldToReloadTheAddIn)
{
    // The running state is kept in two places: the workspace's list, which stands for the system's
    // view, and the fake's own state. Both are set so that they agree.
    m_workspace.setRunningApplications(
        {{FakePowerPoint::kBundleIdentifier, QUrl::fromLocalFile(m_fake.bundlePath()), {}}});
    m_fake.updateState({{QStringLiteral("running"), true}});
    ZRPowerPointProxy proxy(services());

    ASSERT_TRUE(proxy.launchPowerPoint());

    EXPECT_TRUE(m_fake.calls().first().value(QStringLiteral("powerPointWasRunning")).toBool());
}

TEST_F(FakePowerPointTests, MacroWhilePowerPointIsNotRunningDoesNothingAndSucceeds)
{
    // The fake gets a working address first. The empty list of sent reports then shows that the
    // macro did not run, and not merely that a report had nowhere to go.
    m_fake.updateState({{QStringLiteral("useSocket"), true}, {QStringLiteral("port"), m_receivers.tcpPort()}});
    ZRPowerPointProxy proxy(services());

    EXPECT_TRUE(proxy.runScript(ZRPowerPointMacros::sendThemeColors(kActionInitialize)));

    ASSERT_EQ(m_fake.calls(QStringLiteral("macro")).size(), 1);
    EXPECT_FALSE(m_fake.calls(QStringLiteral("macro")).first().value(QStringLiteral("ran")).toBool());
    EXPECT_TRUE(m_fake.calls(QStringLiteral("sent")).isEmpty());
}

// Sets the fake's state directly instead of launching, so the log holds no registration or launch
// macros and a test sees only what it caused itself.
class FakePowerPointRunningTests : public FakePowerPointTests
{
protected:
    void SetUp() override
    {
        FakePowerPointTests::SetUp();
        m_fake.updateState({{QStringLiteral("running"), true},
                            {QStringLiteral("useSocket"), true},
                            {QStringLiteral("port"), m_receivers.tcpPort()},
                            {QStringLiteral("currentSlideIndex"), 2},
                            {QStringLiteral("selectedSlides"), QJsonArray{2, 3}}});
    }
};

TEST_F(FakePowerPointRunningTests, RequestMacrosAreAnsweredAsTheAddInWould)
{
    ZRPowerPointProxy proxy(services());
    ASSERT_TRUE(proxy.runScript(ZRPowerPointMacros::sendCurrentSlideInfo(kActionOpenPolling)));
    ASSERT_TRUE(proxy.runScript(ZRPowerPointMacros::sendSelectedSlides()));
    ASSERT_TRUE(proxy.runScript(ZRPowerPointMacros::getPresentationInfo(kActionToolbarRefresh)));
    ASSERT_TRUE(proxy.runScript(ZRPowerPointMacros::refreshSlides(kActionStartSlideShowRefresh)));

    // One connection per answer, served by the listener's pool: arrival order is not kept.
    const QList<Message> messages = socketMessages(8);
    // One report each from the first three macros, then four slides and one end mark from the
    // refresh, make 8.
    ASSERT_EQ(messages.size(), 8);
    // Grouping by number makes the checks independent of the arrival order. A multimap is needed
    // because the refresh sends number 2 four times.
    QMultiMap<int, QString> byId;
    for (const Message& message : messages)
        byId.insert(message.id, message.text);
    EXPECT_EQ(byId.values(1),
              QStringList{QStringLiteral(
                  "ZRSlideActionOpenPolling|*#*|2|*#*|0A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D|*#*|MultiChoiceSlide|*#*|0")});
    // Slides 2 and 3 are selected, so two identifiers come back in one message. The first is that
    // of the current slide, which is also slide 2.
    EXPECT_EQ(byId.values(7),
              QStringList{QStringLiteral("0A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D|*#*|1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D6E")});
    ASSERT_EQ(byId.count(8), 1);
    EXPECT_EQ(byId.value(8).split(QStringLiteral("|*#*|")).size(), 6);
    EXPECT_TRUE(byId.value(8).startsWith(QStringLiteral("ZRToolbarRefresh|*#*|")));
    // The four question slides, and the end of the refresh with its action.
    const QStringList slideData = byId.values(2);
    ASSERT_EQ(slideData.size(), 4);
    for (const QString& text : slideData)
        EXPECT_EQ(text.split(QStringLiteral("|*#*|")).size(), 24);
    // The answers of a question share one field, joined by a percent-encoded carriage return, so
    // the field separator stays free for the fields. Only one of the four slides has these three
    // answers.
    EXPECT_EQ(slideData.filter(QStringLiteral("|*#*|Red%0DGreen%0DBlue|*#*|")).size(), 1);
    EXPECT_EQ(byId.values(3), QStringList{QStringLiteral("ZRStartSlideShowRefreshAction")});
    // The fake sent them in the add-in's order.
    QList<int> sentOrder;
    for (const QJsonObject& sent : m_fake.calls(QStringLiteral("sent")))
        sentOrder << sent.value(QStringLiteral("id")).toInt();
    // The log is written by the fake itself, so unlike the arrivals it can be compared in order.
    // The end mark 3 has to follow the last slide.
    EXPECT_EQ(sentOrder, (QList<int>{1, 7, 8, 2, 2, 2, 2, 3}));
}

TEST_F(FakePowerPointRunningTests, ARefreshReportsTheChartFieldsWrittenAndNoChartOnAJoinSlide)
{
    ZRPowerPointProxy proxy(services());
    const QString choice = QStringLiteral("0A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D");
    // The chart type and the question data are written first, and the refresh must then read them
    // back from the slides. The join slide is added in between so that one refresh covers both
    // kinds.
    ASSERT_TRUE(proxy.runScript(ZRPowerPointMacros::updateChartType(choice, ZRResultsChartType::pie)));
    ASSERT_TRUE(proxy.runScript(ZRPowerPointMacros::updateQuestionXML(choice, QString(), 3, false, QStringLiteral("0"),
                                                                      ZRSlideType::multiChoiceSlide,
                                                                      QStringLiteral("CORRECTINCORRECT"), QString())));
    ASSERT_TRUE(proxy.runScript(ZRPowerPointMacros::addJoinInfoSlide(
        ZRSlideType::joinSlide, QStringLiteral("4E5F6A7B8C9D0E1F2A3B4C5D6E7F8091"), QStringLiteral("Join"), QString(),
        ZRPowerPointMacros::joinInfoSlideTexts(QStringLiteral("example.test"), QString(), QString(), QString()), true,
        true, false, QString())));
    ASSERT_TRUE(proxy.runScript(ZRPowerPointMacros::refreshSlides(kActionToolbarRefresh)));

    QHash<QString, QStringList> fieldsByGuid;
    for (const QJsonObject& sent : m_fake.calls(QStringLiteral("sent"))) {
        // The refresh also sends its end mark, which has no slide fields, so only the slide
        // reports are kept.
        if (sent.value(QStringLiteral("id")).toInt() != 2)
            continue;
        const QStringList fields = sent.value(QStringLiteral("text")).toString().split(QStringLiteral("|*#*|"));
        // Field 1 is the slide's identifier. It serves as the key because the place of a slide in
        // the refresh does not matter here.
        fieldsByGuid.insert(fields.value(1), fields);
    }
    ASSERT_TRUE(fieldsByGuid.contains(choice));
    // After type and identifier: the chart type's code, the number format, the colour type.
    EXPECT_EQ(fieldsByGuid.value(choice).value(6), QStringLiteral("3"));
    EXPECT_EQ(fieldsByGuid.value(choice).value(7), QStringLiteral("3"));
    EXPECT_EQ(fieldsByGuid.value(choice).value(18), QStringLiteral("CORRECTINCORRECT"));
    ASSERT_TRUE(fieldsByGuid.contains(QStringLiteral("4E5F6A7B8C9D0E1F2A3B4C5D6E7F8091")));
    // A join slide has no results, so its chart field is expected as -1 and not as the code of
    // some chart.
    EXPECT_EQ(fieldsByGuid.value(QStringLiteral("4E5F6A7B8C9D0E1F2A3B4C5D6E7F8091")).value(6), QStringLiteral("-1"));
}

TEST_F(FakePowerPointRunningTests, QuotesInAnswersTravelAsQuotOverTheMessagePort)
{
    // Overrides the fixture's useSocket, which sends the answer through the message port, and
    // moves to slide 4, whose number appears as the second field.
    m_fake.updateState({{QStringLiteral("useSocket"), false}, {QStringLiteral("currentSlideIndex"), 4}});
    ZRPowerPointProxy proxy(services());
    ASSERT_TRUE(proxy.runScript(ZRPowerPointMacros::sendCurrentSlideInfo(QStringLiteral("say \"hi\""))));

    const QList<Message> messages = portMessages(1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().text.startsWith(QStringLiteral("say &quot;hi&quot;|*#*|4|*#*|")));
}

TEST_F(FakePowerPointRunningTests, PresentationBoundsDuringASlideShowOnly)
{
    ZRPowerPointProxy proxy(services());
    // Without a slide show the proxy answers with a null rectangle, not with an error.
    EXPECT_EQ(proxy.getPresentationBounds(), QRectF());

    m_fake.updateState({{QStringLiteral("slideShowRunning"), true},
                        {QStringLiteral("slideShowWindowBounds"), QJsonArray{0, 25, 1280, 720}}});
    // The four numbers are x, y, width and height in that order, so the rectangle starts at 25
    // from the top and is 720 high.
    EXPECT_EQ(proxy.getPresentationBounds(), QRectF(0, 25, 1280, 720));
}

TEST_F(FakePowerPointRunningTests, WindowScriptsReachPowerPoint)
{
    ZRPowerPointProxy proxy(services());
    proxy.setPresentationWindowBounds(QRectF(12, 320, 1140, 900));
    proxy.activatePowerPoint();
    proxy.bringPowerPointToFront();

    // Only entries of kind script are read, in the order of the calls, so a script sent twice or
    // out of turn would show.
    QStringList scripts;
    for (const QJsonObject& call : m_fake.calls(QStringLiteral("script")))
        scripts << call.value(QStringLiteral("script")).toString();
    EXPECT_EQ(scripts,
              (QStringList{QStringLiteral("windowBounds"), QStringLiteral("activate"), QStringLiteral("frontWindow")}));
    // The rectangle arrives as x, y, width and height, unchanged by the way through the script
    // text.
    EXPECT_EQ(m_fake.state().value(QStringLiteral("documentWindowBounds")).toArray(),
              (QJsonArray{12.0, 320.0, 1140.0, 900.0}));
}

TEST_F(FakePowerPointRunningTests, ScriptErrorsAreFailures)
{
    ZRPowerPointProxy proxy(services());
    // The fake does not know this script, so the run must report a failure and not count as done.
    EXPECT_FALSE(proxy.runScriptFromString(QStringLiteral("do shell script \"true\"")));
    // A double quote in the application name makes even the selected-slides script, which works in
    // the tests above, unknown to the fake. Together with the first script that makes two unknown
    // entries.
    m_fake.updateState({{QStringLiteral("applicationName"), QStringLiteral("Power\"Point")}});
    EXPECT_FALSE(proxy.runScript(ZRPowerPointMacros::sendSelectedSlides()));
    EXPECT_EQ(m_fake.calls(QStringLiteral("unknown")).size(), 2);
}

} // namespace
