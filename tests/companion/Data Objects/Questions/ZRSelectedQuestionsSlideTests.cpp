/*
 * Exercises the slide-changing side of ZRSelectedQuestions against a fake PowerPoint that records
 * the macros it is asked to run. A typical test builds questions, puts them in a model, clears the
 * recorded calls, makes one edit and then compares the macro names and their positional parameters
 * with what it expects. Where an edit needs pictures, the tests also look at the image folders on
 * disk, since the macros receive file paths. Failure cases make a macro or a picture lookup fail
 * and check which state is kept. The last two tests cover locking against the session and the
 * companion's real bundled pictures.
 */
#include "SelectedQuestionsFixture.h"

#include "Foundation/NotificationCenter.h"
#include "Helper/ZRBundleImages.h"
#include "Task Pane/ZRTaskPaneNotifications.h"
#include "ZKDataObjects/ZRXMLValues.h"
#include "ZKWebService/ZRServerURLs.h"
#include "support/QRCodeReader.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

#include <atomic>
#include <thread>

namespace {

using namespace TestQuestions;

const QString kChoiceGuid = QStringLiteral("1a2b3c4d-0000-4e5f-8a9b-0c1d2e3f4a5b");
// The same identifier as kChoiceGuid in the form the macros take: upper case with the hyphens
// removed. The session and the questions use the hyphenated form, so the tests need both.
const QString kChoiceId = QStringLiteral("1A2B3C4D00004E5F8A9B0C1D2E3F4A5B");

// Flattens a recorded macro call to strings so parameters can be checked by zero-based position. A
// call without a parameters array gives an empty list, and a value that is not a JSON string
// becomes an empty string.
QStringList parameters(const QJsonObject& call)
{
    QStringList list;
    for (const auto& value : call.value(QStringLiteral("parameters")).toArray())
        list << value.toString();
    return list;
}

// Entries come back in name order, so a result can be compared with a sorted list or with an
// earlier result for the same folder.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

class SelectedQuestionsSlideTest : public SelectedQuestionsFixture
{
protected:
    // A fatal failure here keeps the test body from running, so no test goes on with a fake that
    // failed to start.
    void SetUp() override { ASSERT_TRUE(fake.isValid()); }

    int taskPaneUpdates() const { return m_updates; }

    // Counts the task pane updates posted on the fixture's notification centre. The callback
    // captures this, so it writes to the fixture of the running test.
    ObserverToken m_token =
        center.addObserver(kUpdateTaskPaneNotification, [this](const Notification&) { ++m_updates; });
    int m_updates = 0;
};

// The button has two meanings, chosen by whether the session holds a result slide for the
// question: with one it deletes the slide, without one it opens the window.
TEST_F(SelectedQuestionsSlideTest, ResultSlideButtonRemovesTheSlideOrOpensTheWindow)
{
    auto question = choice(kChoiceGuid);
    session->setResultSlide({kChoiceGuid, ZRResultsChartTypeTag::vertical, ZRResultsChartType::pie});
    const auto model = select({question});
    // Drops whatever was recorded up to here, so the lists below hold just what the button ran.
    clearCalls();
    EXPECT_TRUE(model->selectedQuestionHasResultSlide());

    model->updateResultSlide();
    ASSERT_EQ(macroNames(), QStringList{QStringLiteral("DeleteResultSlides")});
    EXPECT_EQ(parameters(macroCalls().first()), QStringList{kChoiceId});
    // The macro succeeded, so the session forgets the slide, and the model's own answer follows on
    // the next line.
    EXPECT_EQ(session->resultSlide(kChoiceGuid), std::nullopt);
    EXPECT_FALSE(model->selectedQuestionHasResultSlide());
    EXPECT_EQ(taskPaneUpdates(), 1);
    EXPECT_EQ(windowsMade, 0);

    // The slide is gone now, so both presses take the window branch. The window is made on the
    // first press and reused on the second, which gives one window made but two shows.
    model->updateResultSlide();
    model->updateResultSlide();
    EXPECT_EQ(windowsMade, 1) << "one window per model";
    ASSERT_EQ(openedWindows->size(), 1);
    EXPECT_EQ(openedWindows->first().question, question);
    EXPECT_EQ(openedWindows->first().shows, 2);
    // Still the single delete from the first press: opening the window runs no macro.
    EXPECT_EQ(macroNames().size(), 1);
}

// The session entry is removed only after PowerPoint has deleted the slide. When the macro fails,
// the entry stays, the pane is not told to update and the error is logged with the hyphenated
// GUID.
TEST_F(SelectedQuestionsSlideTest, FailedDeleteKeepsTheResultSlide)
{
    session->setResultSlide({kChoiceGuid, ZRResultsChartTypeTag::vertical, ZRResultsChartType::vertical});
    const auto model = select({choice(kChoiceGuid)});
    failMacro(QStringLiteral("DeleteResultSlides"));
    model->updateResultSlide();
    EXPECT_TRUE(session->resultSlide(kChoiceGuid).has_value());
    EXPECT_TRUE(model->selectedQuestionHasResultSlide());
    EXPECT_EQ(taskPaneUpdates(), 0);
    EXPECT_TRUE(logger.contains(QStringLiteral("Unable to delete the result slide of question ") + kChoiceGuid,
                                QStringLiteral("ZRSelectedQuestions"), ZRLogLevel::error));
}

TEST_F(SelectedQuestionsSlideTest, ResultSlidesBelongToASingleChoiceQuestion)
{
    session->setResultSlide({kChoiceGuid, ZRResultsChartTypeTag::vertical, ZRResultsChartType::vertical});
    // The first question does have a result slide in the session, so it is the second selected
    // question that turns the button into a no-op.
    const auto two = select({choice(kChoiceGuid), shortAnswer(QStringLiteral("2c3d4e5f-6a7b-4c9d-8e1f-2a3b4c5d6e7f"))});
    clearCalls();
    EXPECT_FALSE(two->selectedQuestionHasResultSlide());
    two->updateResultSlide();
    EXPECT_TRUE(macroCalls().isEmpty());
    EXPECT_EQ(windowsMade, 0);
}

TEST_F(SelectedQuestionsSlideTest, WordCloudAndShortAnswerConvertBothWays)
{
    auto first = shortAnswer(QStringLiteral("2c3d4e5f-6a7b-4c9d-8e1f-2a3b4c5d6e7f"));
    auto second = shortAnswer(QStringLiteral("3d4e5f6a-7b8c-4d0e-9f2a-3b4c5d6e7f80"));
    const auto model = select({first, second});
    clearCalls();

    model->convertToWordCloud();
    EXPECT_EQ(model->wordCloudCount(), 2);
    EXPECT_EQ(model->shortAnswerCount(), 0);
    EXPECT_EQ(model->count(), 2);
    EXPECT_TRUE(first->isWordCloud());
    // Each question is finished before the next begins: its XML is written, then its picture is
    // added. Two questions therefore give four macros in alternating order.
    const QStringList toCloud{QStringLiteral("UpdateQuestionXML"), QStringLiteral("AddWordCloudImageToSlidesWithGUID"),
                              QStringLiteral("UpdateQuestionXML"), QStringLiteral("AddWordCloudImageToSlidesWithGUID")};
    EXPECT_EQ(macroNames(), toCloud);
    EXPECT_EQ(parameters(macroCalls()[0]).value(5), QStringLiteral("WordCloudSlideV2"));
    EXPECT_EQ(parameters(macroCalls()[1]).value(4), QStringLiteral("true")) << "reset";

    clearCalls();
    model->convertToShortAnswer();
    EXPECT_EQ(model->shortAnswerCount(), 2);
    EXPECT_EQ(model->wordCloudCount(), 0);
    EXPECT_FALSE(second->isWordCloud());
    // The way back takes three macros a question, and the whole group for the first question
    // precedes the group for the second, six in all.
    const QStringList toText{QStringLiteral("UpdateQuestionXML"), QStringLiteral("AddChart"),
                             QStringLiteral("AddTables")};
    EXPECT_EQ(macroNames(), toText + toText);
    EXPECT_EQ(parameters(macroCalls()[1]).value(8), kXMLTrueValue);
    // Converting changes the questions in place: the model still holds the same two objects in the
    // same order.
    EXPECT_EQ(model->allQuestions(), (QList<std::shared_ptr<ZRQuestion>>{first, second}));
}

TEST_F(SelectedQuestionsSlideTest, AddChartGivesTheOneQuestionTheDefaultChart)
{
    settings.softwareSettings().setDefaultChartType(ZRResultsChartType::doughnut);
    settings.softwareSettings().setChartValueFormat(ZRChartValueFormatType::count);
    settings.softwareSettings().setUseBulletsOnChart(true);
    auto question = choice(kChoiceGuid);
    // Starting from unknown means the doughnut found at the end can only have come from the
    // default in the settings.
    question->setChartType(ZRResultsChartType::unknown);
    select({question, choice(QStringLiteral("0a1b2c3d-4e5f-4a7b-8c9d-0e1f2a3b4c5d"))})->addChart();
    clearCalls();
    EXPECT_TRUE(macroCalls().isEmpty()) << "two questions";

    select({question})->addChart();
    ASSERT_EQ(macroNames(), QStringList{QStringLiteral("AddChart")});
    const QStringList sent = parameters(macroCalls().first());
    EXPECT_EQ(sent.value(3), QStringLiteral("5"));
    EXPECT_EQ(sent.value(4), QStringLiteral("3"));
    EXPECT_EQ(sent.value(5), QStringLiteral("1"));
    EXPECT_EQ(sent.value(8), kXMLTrueValue);
    EXPECT_EQ(question->chartType(), ZRResultsChartType::doughnut);
}

// One changed option redraws each selected join slide, not just the first, and each redraw writes
// its own three pictures.
TEST_F(SelectedQuestionsSlideTest, JoinOptionsRebuildEverySlideWithFreshPictures)
{
    auto first = joinSlide(QStringLiteral("4e5f6a7b-8c9d-4e0f-8a1b-2c3d4e5f6a7b"));
    auto second = joinSlide(QStringLiteral("5f6a7b8c-9d0e-4f1a-9b2c-3d4e5f6a7b8c"));
    const auto model = select({first, second});
    clearCalls();

    model->setQRCode(false);
    ASSERT_EQ(macroNames(), (QStringList{QStringLiteral("AddJoinInfoSlide"), QStringLiteral("AddJoinInfoSlide")}));
    QStringList pictures;
    for (const QJsonObject& call : macroCalls()) {
        const QStringList sent = parameters(call);
        // Fatal because the checks below index the list directly, and an index past the end of a
        // QList is not allowed.
        ASSERT_EQ(sent.size(), 19);
        EXPECT_EQ(sent[4], ZRServerURLs::pollingDomain());
        EXPECT_TRUE(sent[5].endsWith(QStringLiteral("_qr_code.png")));
        EXPECT_TRUE(sent[6].endsWith(QStringLiteral("_phone.png")));
        EXPECT_TRUE(sent[7].endsWith(QStringLiteral("_channel.png")));
        EXPECT_EQ(sent.mid(8, 4),
                  (QStringList{QStringLiteral("Scan the QR code with your device"), QStringLiteral("Go to"),
                               QStringLiteral("Enter Code"), QStringLiteral("join code")}));
        EXPECT_EQ(sent.mid(12, 3), (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}));
        EXPECT_EQ(sent.mid(16),
                  (QStringList{QStringLiteral("Set your clicker to one of the channels below"),
                               QStringLiteral("Channel"), QStringLiteral("##, ##, ##, ##, ##")}));
        // Parameters 5, 6 and 7 are the picture paths. Two slides with three pictures each collect
        // six names, which must be all that the folder holds.
        for (const QString& path : sent.mid(5, 3)) {
            EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
            pictures << QFileInfo(path).fileName();
        }
    }
    pictures.sort();
    EXPECT_EQ(filesIn(joinImagesFolder()), pictures);
    EXPECT_FALSE(first->qRCode());

    // A second rebuild writes six pictures under new names and removes the six old ones. Without
    // that cleanup the folder would hold twelve.
    model->setJoinCode(true);
    EXPECT_EQ(filesIn(joinImagesFolder()).size(), 6) << "the previous rebuild's pictures are gone";
    for (const QString& name : pictures)
        EXPECT_FALSE(filesIn(joinImagesFolder()).contains(name));
}

// Old pictures may go only once the macro has succeeded, because until then the slide still refers
// to them. After a failed rebuild the folder must list the same three files as before, with no
// leftovers from the attempt.
TEST_F(SelectedQuestionsSlideTest, FailedJoinRebuildKeepsThePicturesTheSlideHolds)
{
    const auto model = select({joinSlide(QStringLiteral("4e5f6a7b-8c9d-4e0f-8a1b-2c3d4e5f6a7b"))});
    model->setClickerChannel(true);
    const QStringList held = filesIn(joinImagesFolder());
    ASSERT_EQ(held.size(), 3);
    failMacro(QStringLiteral("AddJoinInfoSlide"));
    model->setClickerChannel(false);
    EXPECT_EQ(filesIn(joinImagesFolder()), held);
}

TEST_F(SelectedQuestionsSlideTest, MissingBundlePictureStopsTheRebuild)
{
    ZRSelectedQuestions::Services services = modelServices();
    // An empty optional stands for a picture that cannot be found. The model is built by hand here
    // because the services have to be changed before it is constructed.
    services.bundleImage = [](const QString&) { return std::optional<QImage>(); };
    ZRSelectedQuestions model(services);
    auto join = joinSlide(QStringLiteral("4e5f6a7b-8c9d-4e0f-8a1b-2c3d4e5f6a7b"));
    auto leader = participantLeader(QStringLiteral("6a7b8c9d-0e1f-4a2b-8c3d-4e5f6a7b8c9d"));
    model.addQuestion(join);
    model.addQuestion(leader);
    model.setQRCode(false);
    // The same rule is checked for a leader slide: the new value is stored in the question first,
    // and the missing picture then stops the macro.
    model.setItemsToDisplayParticipantLeaderSlide(7);
    EXPECT_TRUE(macroCalls().isEmpty());
    EXPECT_FALSE(join->qRCode()) << "the value stays written";
    EXPECT_EQ(leader->itemsToDisplay(), 7);
}

TEST_F(SelectedQuestionsSlideTest, LeaderSlidesAreRebuiltWithAnimalPictures)
{
    auto ranking = teamRanking(QStringLiteral("7b8c9d0e-1f2a-4b3c-9d4e-5f6a7b8c9d0e"));
    auto leader = teamLeader(QStringLiteral("8c9d0e1f-2a3b-4c4d-8e5f-6a7b8c9d0e1f"));
    auto participants = participantLeader(QStringLiteral("6a7b8c9d-0e1f-4a2b-8c3d-4e5f6a7b8c9d"));
    const auto model = select({ranking, leader, participants});
    clearCalls();

    model->setItemsToDisplayInTeamRankingSlide(3);
    ASSERT_EQ(macroNames(), QStringList{QStringLiteral("AddUpdateTeamRankingSlide")});
    const QDir avatars(avatarFolder());
    // Three rows take the first three animals in order. Their full paths travel as one parameter
    // joined by the separator, and the folder holds exactly those files.
    const QStringList expected{avatars.filePath(QStringLiteral("animal1.png")),
                               avatars.filePath(QStringLiteral("animal2.png")),
                               avatars.filePath(QStringLiteral("animal3.png"))};
    EXPECT_EQ(parameters(macroCalls().first()).value(4), expected.join(QStringLiteral("|$|")));
    EXPECT_EQ(parameters(macroCalls().first()).value(5), QStringLiteral("3"));
    EXPECT_EQ(
        filesIn(avatarFolder()),
        (QStringList{QStringLiteral("animal1.png"), QStringLiteral("animal2.png"), QStringLiteral("animal3.png")}));

    clearCalls();
    // Nine is refused for the team leader slide: no macro runs and the question keeps its earlier
    // value. The participant slide accepts 7 in the test above, so the two setters do not share
    // one range.
    model->setItemsToDisplayInTeamLeaderSlide(9);
    EXPECT_TRUE(macroCalls().isEmpty());
    EXPECT_NE(leader->itemsToDisplay(), 9);

    model->setAnimationEffectInTeamLeaderSlide(QMAnimationEffect::wipe);
    ASSERT_EQ(macroNames(), QStringList{QStringLiteral("AddUpdateTeamLeaderSlide")});
    EXPECT_EQ(parameters(macroCalls().first()).value(6), QStringLiteral("2"));

    clearCalls();
    model->setItemsToDisplayParticipantLeaderSlide(4);
    ASSERT_EQ(macroNames(), QStringList{QStringLiteral("AddUpdateParticipantLeaderSlide")});
    // The participant slide gets a single picture path although four rows are asked for, unlike
    // the ranking slide with one path a row.
    EXPECT_EQ(parameters(macroCalls().first()).value(4), avatars.filePath(QStringLiteral("animal2.png")));
    EXPECT_EQ(participants->itemsToDisplay(), 4);

    clearCalls();
    // Zero is a valid row count for the ranking slide: the macro still runs, with an empty picture
    // list.
    model->setItemsToDisplayInTeamRankingSlide(0);
    ASSERT_EQ(macroNames(), QStringList{QStringLiteral("AddUpdateTeamRankingSlide")});
    EXPECT_EQ(parameters(macroCalls().first()).value(4), QString()) << "no animals for no rows";
}

} // namespace

namespace {

// The session changes the answers of a selected question on a delivery thread, under its lock,
// while the pane reads and edits the same question on the main thread.
TEST_F(SelectedQuestionsSlideTest, ReadsAndEditsShareTheSessionsLock)
{
    auto question = choice(kChoiceGuid, 2);
    const auto model = select({question});
    std::atomic<bool> stop = false;
    // Even rounds append a third answer and odd rounds take it away again, so the count swings
    // between 2 and 3. Answers 0 and 1 are never touched, while index 2 comes and goes under the
    // reader.
    std::thread delivery([&] {
        int round = 0;
        while (!stop) {
            const std::scoped_lock lock(session->threadLock());
            if (round++ % 2 == 0)
                question->addAnswer(ZRAnswer(QStringLiteral("More")));
            else
                question->removeAnswer(question->answerCount() - 1);
            question->setCorrectPoints(round % 3);
        }
    });
    // No ASSERT may be used between starting the thread and joining it. It would return early, and
    // destroying a thread that is still joinable ends the process.
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(model->answerVisible(0));
        model->answerCorrect(2);
        model->points(2);
        model->correctPoints();
        model->hasCorrectAnswers();
        model->setPoints(1, 2.0);
    }
    model->setCorrectAnswer(1, true, true);
    model->setAnonymous(true);
    // The flag must be set before the join, or the loop would never end. After the join no other
    // thread touches the question, so the checks below read it without the lock.
    stop = true;
    delivery.join();
    EXPECT_TRUE(question->anonymous());
    EXPECT_TRUE(question->answer(1)->correct);
}

} // namespace

namespace {

// With the companion's own pictures: the QR code of a rebuilt join slide leads to the region's
// join web address, and every leader placeholder exists.
TEST_F(SelectedQuestionsSlideTest, JoinSlidesCarryTheRegionsJoinAddress)
{
    ZRSelectedQuestions::Services services = modelServices();
    services.bundleImage = ZRBundleImages::image;
    ZRSelectedQuestions model(services);
    model.addQuestion(joinSlide(QStringLiteral("4e5f6a7b-8c9d-4e0f-8a1b-2c3d4e5f6a7b")));
    model.setJoinCode(false);
    ASSERT_EQ(macroNames(), QStringList{QStringLiteral("AddJoinInfoSlide")});
    const QImage qr(parameters(macroCalls().first()).value(5));
    ASSERT_FALSE(qr.isNull());
    // The white border gives the reader the quiet zone that a QR code needs around it to be found.
    EXPECT_EQ(readQRCode(paddedWithWhite(qr, 40)), QStringLiteral("https://") + ZRServerURLs::pollingDomain());
    for (const QString& name : {QStringLiteral("join-session-phone-image"), QStringLiteral("ic_channel_big")})
        EXPECT_TRUE(ZRBundleImages::image(name).has_value()) << name.toStdString();

    // Animal names count from 1 without leading zeros, so animal0 and animal01 are unknown, and so
    // is animal35 beyond the last one.
    for (int n = 1; n <= ZRBundleImages::kAnimalCount; ++n)
        EXPECT_TRUE(ZRBundleImages::image(QStringLiteral("animal%1").arg(n)).has_value()) << n;
    for (const char* missing : {"animal0", "animal01", "animal35", "animal", "qr"})
        EXPECT_FALSE(ZRBundleImages::image(QString::fromLatin1(missing)).has_value()) << missing;
}

} // namespace
