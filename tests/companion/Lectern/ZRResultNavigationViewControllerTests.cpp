/*
 * Drives the results paging panel from button click to slide and back, with the real proxy,
 * session and messenger working against a fake PowerPoint. A click makes the panel ask for the
 * current slide through a macro; the answer comes back over the message port, and the new page
 * index and table are written to the slide by further macros. The tests observe this from both
 * ends: the panel's label and progress indicator on one side, the fake's recorded macro calls and
 * stored slide state on the other. Because the answers arrive asynchronously, a test waits for the
 * label before it looks at what was stored.
 */
#include "AppleScript/ZRScriptRunner.h"
#include "Data Objects/Polling/ZRPowerPointPollingSession.h"
#include "Lectern/ZRResultNavigationViewController.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointMessenger.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKDataObjects/ZRStringFunctions.h"
#include "support/CompanionTestPlatform.h"
#include "support/FakePowerPoint.h"
#include "support/WindowCheck.h"

#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <mutex>

namespace {

// Slides carry identifiers without hyphens, while the question in the session gets the hyphenated
// form of the same value, so the tests also cover matching the two.
const QString kTextGuid = QStringLiteral("1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D6E");
const QString kChoiceGuid = QStringLiteral("0A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D");
const QString kLeaderGuid = QStringLiteral("4E5F6A7B8C9D0E1F2A3B4C5D6E7F8091");
// Slide numbers count from one, in the order of the slides array built in SetUp; subtract one to
// index that array.
constexpr int kTextSlide = 2;
constexpr int kChoiceSlide = 3;
constexpr int kLeaderSlide = 4;

// The results index is a zero-based page number: 1 is shown as page 2.
QJsonObject slide(const QString& guid, const QString& type, qint64 resultsIndex = 0)
{
    return {{QStringLiteral("guid"), guid},
            {QStringLiteral("slideType"), type},
            {QStringLiteral("resultsIndex"), resultsIndex}};
}

// The panel with the proxy, session and messenger against the fake PowerPoint, which answers
// over the message port; a short-answer slide with 25 result rows whose stored page is 1.
class ResultNavigationTest : public ::testing::Test, protected CompanionTestPlatform
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.isValid());
        // The port's socket path is handed to the fake below, so without a port there would be
        // nothing to answer to.
        ASSERT_NE(messenger->messagePort(), nullptr);
        // The existing presentation is read, changed and put back whole, so its other fields
        // survive the replacement of the slides.
        QJsonObject presentation = fake.state().value(QStringLiteral("presentation")).toObject();
        presentation.insert(
            QStringLiteral("slides"),
            QJsonArray{slide(QStringLiteral("7C4A8D09CA3762AF61E59520943DC264"), QStringLiteral("PowerPoint")),
                       slide(kTextGuid, QStringLiteral("ShortAnswerSlide"), 1),
                       slide(kChoiceGuid, QStringLiteral("MultiChoiceSlide")),
                       slide(kLeaderGuid, QStringLiteral("VelaParticipantLeaderboardSlide"))});
        fake.updateState({{QStringLiteral("running"), true},
                          {QStringLiteral("useSocket"), false},
                          {QStringLiteral("messagePortPath"), messenger->messagePort()->socketPath()},
                          {QStringLiteral("currentSlideIndex"), kTextSlide},
                          {QStringLiteral("presentation"), presentation}});
        ZRPowerPointProxy::Services services = proxyServices(runner);
        services.wordCloudFolder = folder.filePath(QStringLiteral("WordCloudImages"));
        // The proxy has to exist before the session, whose services are made from it, and both
        // before the panel, which receives raw pointers to them.
        proxy = std::make_unique<ZRPowerPointProxy>(services);
        session = std::make_unique<ZRPowerPointPollingSession>(sessionServices(*proxy), simulated, clock);
        analytics.setStorageDirectory(folder.filePath(QStringLiteral("Analytics")));
        analytics.start();

        question = std::make_shared<ZRShortAnswerQuestion>();
        question->setGuid(hyphenatedUUIDRepresentation(kTextGuid));
        QList<ZRResult> rows;
        // Counts fall from 29 for "word 1" to 5 for "word 25", so the rows are already in rank
        // order. At ten rows a page they fill three pages of 10, 10 and 5.
        for (int i = 1; i <= 25; ++i)
            rows.append(ZRResult(QStringLiteral("word %1").arg(i), 30 - i, false));
        question->setResults(ZRResults(rows, 40));
        session->addQuestion(question);
        panel = std::make_unique<ZRResultNavigationViewController>(
            ZRResultNavigationViewController::Services{&center, proxy.get(), session.get(), &webService, &analytics});
    }

    // Tears down in reverse order of construction, so the panel is gone before the session and
    // proxy it points to.
    void TearDown() override
    {
        panel.reset();
        session.reset();
        proxy.reset();
    }

    // Runs the event loop for up to ten seconds until the load has finished. Text alone would not
    // do: the label could still hold the expected text from before a click, so it must also be
    // visible again with the progress indicator hidden.
    bool labelBecomes(const QString& text)
    {
        return QTest::qWaitFor(
            [&] {
                return panel->countLabel()->text() == text && !panel->countLabel()->isHidden()
                    && panel->progressIndicator()->isHidden();
            },
            10000);
    }
    // Takes a one-based slide number. A missing slide or key also reads as 0, so an expected 0
    // means most after a different value was stored.
    qint64 storedIndex(int slideNumber) const
    {
        const QJsonArray slides =
            fake.state().value(QStringLiteral("presentation")).toObject().value(QStringLiteral("slides")).toArray();
        return slides.at(slideNumber - 1).toObject().value(QStringLiteral("resultsIndex")).toInteger();
    }
    // Keeps the order in which the fake recorded the calls, so the first entry is the earliest.
    QList<QJsonObject> macros(const QString& name) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject& call : fake.calls(QStringLiteral("macro")))
            if (call.value(QStringLiteral("name")).toString() == name)
                found.append(call);
        return found;
    }
    QStringList parameters(const QJsonObject& call) const
    {
        QStringList values;
        for (const auto& value : call.value(QStringLiteral("parameters")).toArray())
            values.append(value.toString());
        return values;
    }
    // Reads tab-separated report lines and returns the third field of those whose second is
    // "resultsPaged". An unopened file gives an empty list, and the size check drops short lines
    // such as the empty piece after a final newline.
    QStringList pagingReports() const
    {
        QFile file(analytics.reportFilePath());
        QStringList found;
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return found;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QStringList fields = QString::fromUtf8(line).split(u'\t');
            if (fields.size() >= 3 && fields.at(1) == QStringLiteral("resultsPaged"))
                found.append(fields.at(2));
        }
        return found;
    }
    void showCurrentSlide(int slideNumber) { fake.updateState({{QStringLiteral("currentSlideIndex"), slideNumber}}); }

    // Members are destroyed in reverse order, so the fake, runner and messenger declared here
    // outlive the proxy, session and panel.
    FakePowerPoint fake{settings};
    ZRScriptRunner runner{settings.systemSettings(), logger};
    std::unique_ptr<ZRPowerPointMessenger> messenger = makeMessenger();
    std::unique_ptr<ZRPowerPointProxy> proxy;
    std::unique_ptr<ZRPowerPointPollingSession> session;
    std::shared_ptr<ZRShortAnswerQuestion> question;
    std::unique_ptr<ZRResultNavigationViewController> panel;
};

// Walks the indexes 1, 2, 0, 2, which covers a plain step and the wrap in both directions.
TEST_F(ResultNavigationTest, PagesThroughTheResultsStoredOnTheSlideAndWrapsAround)
{
    panel->show();
    ASSERT_TRUE(labelBecomes(QStringLiteral("Results Page 2/3")));
    checkShownWindow(panel.get());
    const auto loads = macros(QStringLiteral("SendCurrentSlideInfo"));
    ASSERT_EQ(loads.size(), 2) << "loading and showing each ask for the slide";
    EXPECT_EQ(parameters(loads.front()), QStringList{QStringLiteral("ZRResultNavigationLoadAction")});
    EXPECT_EQ(macros(QStringLiteral("SendSelectedSlides")).size(), 2);
    EXPECT_TRUE(macros(QStringLiteral("UpdateResultsIndex")).isEmpty()) << "loading redraws nothing";

    panel->nextButton()->click();
    // Checked without waiting, so the click itself must switch from label to progress indicator
    // before any answer arrives.
    EXPECT_TRUE(panel->countLabel()->isHidden());
    EXPECT_FALSE(panel->progressIndicator()->isHidden());
    ASSERT_TRUE(labelBecomes(QStringLiteral("Results Page 3/3")));
    EXPECT_EQ(storedIndex(kTextSlide), 2);
    const auto stored = macros(QStringLiteral("UpdateResultsIndex"));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(parameters(stored.front()), (QStringList{kTextGuid, QStringLiteral("2")}));
    const auto tables = macros(QStringLiteral("UpdateSlideTable"));
    ASSERT_EQ(tables.size(), 1);
    const QStringList table = parameters(tables.front());
    ASSERT_GE(table.size(), 3);
    EXPECT_EQ(table.at(0), kTextGuid);
    // Page index 2 skips two pages of ten rows, so the first rank is 2 * 10 + 1 = 21.
    EXPECT_TRUE(table.at(1).startsWith(QStringLiteral("21"))) << "ranks count from the page's first row";
    EXPECT_TRUE(table.at(2).contains(QStringLiteral("word 25")));
    // "word 20" is the last row of the page before, so its absence shows where the page starts.
    EXPECT_FALSE(table.at(2).contains(QStringLiteral("word 20")));

    panel->nextButton()->click();
    ASSERT_TRUE(labelBecomes(QStringLiteral("Results Page 1/3")));
    EXPECT_EQ(storedIndex(kTextSlide), 0);
    panel->previousButton()->click();
    ASSERT_TRUE(labelBecomes(QStringLiteral("Results Page 3/3")));
    EXPECT_EQ(storedIndex(kTextSlide), 2);
    // Three clicks give three reports; opening the panel adds none.
    EXPECT_EQ(pagingReports(), QStringList(3, QStringLiteral("SHORT_ANSWER")))
        << "the question type, not the slide identifier";
}

TEST_F(ResultNavigationTest, AStoredIndexPastTheLastPageIsTheLastPage)
{
    // The index must be changed before the panel is shown, since showing loads it. Index 9 lies
    // beyond the last valid index, 2.
    fake.updateState({{QStringLiteral("presentation"), [this] {
                           QJsonObject presentation = fake.state().value(QStringLiteral("presentation")).toObject();
                           QJsonArray slides = presentation.value(QStringLiteral("slides")).toArray();
                           slides[kTextSlide - 1] = slide(kTextGuid, QStringLiteral("ShortAnswerSlide"), 9);
                           presentation.insert(QStringLiteral("slides"), slides);
                           return presentation;
                       }()}});
    panel->show();
    ASSERT_TRUE(labelBecomes(QStringLiteral("Results Page 3/3")));
    // Stepping on starts from the clamped page, so 9 counts as 2 and wraps to 0 rather than
    // becoming 10.
    panel->nextButton()->click();
    ASSERT_TRUE(labelBecomes(QStringLiteral("Results Page 1/3")));
    EXPECT_EQ(storedIndex(kTextSlide), 0);
}

TEST_F(ResultNavigationTest, ClearsTheLabelWhereThereIsNothingToPage)
{
    panel->show();
    ASSERT_TRUE(labelBecomes(QStringLiteral("Results Page 2/3")));

    // SetUp adds just the short-answer question to the session, so this slide's identifier finds
    // no match.
    showCurrentSlide(kChoiceSlide);
    panel->nextButton()->click();
    EXPECT_TRUE(labelBecomes(QString())) << "a slide whose question the session does not know";

    showCurrentSlide(kLeaderSlide);
    panel->nextButton()->click();
    EXPECT_TRUE(labelBecomes(QString())) << "no leader board from the service";

    showCurrentSlide(kTextSlide);
    {
        // The question is shared with the session, so it is changed under the session's lock; the
        // inner scope releases the lock before the click.
        const std::scoped_lock lock(session->threadLock());
        question->setShowResults(ZRShowResultsType::hide);
    }
    panel->nextButton()->click();
    EXPECT_TRUE(labelBecomes(QString())) << "results hidden";
    // Covers all three clicks above: with nothing to page, no index is written.
    EXPECT_TRUE(macros(QStringLiteral("UpdateResultsIndex")).isEmpty());
}

TEST_F(ResultNavigationTest, ReloadsOnceUntilTheLabelIsClearedAndAnotherActionClearsIt)
{
    panel->show();
    ASSERT_TRUE(labelBecomes(QStringLiteral("Results Page 2/3")));
    const qsizetype before = macros(QStringLiteral("SendCurrentSlideInfo")).size();

    // Both posts come before the event loop runs again, so the second finds a reload already
    // counted and sends no further request.
    center.post(ZRResultNavigationViewController::kNotificationReloadResultsNavigation);
    center.post(ZRResultNavigationViewController::kNotificationReloadResultsNavigation);
    EXPECT_EQ(macros(QStringLiteral("SendCurrentSlideInfo")).size(), before + 1);
    EXPECT_EQ(panel->reloadResultsCount(), 1);

    // Sends the same macro under another action name; its answer clears the label and resets the
    // reload count, which lets the next notification through.
    proxy->runScript(ZRPowerPointMacros::sendCurrentSlideInfo(QStringLiteral("ZRSlideActionOpenPolling")));
    EXPECT_TRUE(labelBecomes(QString()));
    EXPECT_EQ(panel->reloadResultsCount(), 0);
    center.post(ZRResultNavigationViewController::kNotificationReloadResultsNavigation);
    // The three calls are the first reload, the script run directly above and this new reload.
    EXPECT_EQ(macros(QStringLiteral("SendCurrentSlideInfo")).size(), before + 3);
}

} // namespace
