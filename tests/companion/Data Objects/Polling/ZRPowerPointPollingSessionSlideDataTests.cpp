/*
 * Sends slide messages to a polling session and checks the questions, update lists and
 * unsupported-feature messages that come out. Most tests fill a SlideMessage, send it with
 * reported() or post(), and then look at the question or at the session. Tests that send a changed
 * message a second time keep its guid, because that is how the second post reaches the question
 * built by the first. Where kNotificationRefreshFinished is posted in between, it empties the
 * pending updates, so that whatever is listed afterwards comes from the later message alone.
 */
#include "SessionTestFixture.h"

#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRPresentationInfoWrapper.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRJoinInfoSlide.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRParticipantLeaderSlide.h"
#include "ZKDataObjects/ZRQuestionList.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKDataObjects/ZRTeamLeaderSlide.h"
#include "ZKDataObjects/ZRTeamRankingSlide.h"

#include <QMap>

namespace {

const QString kUnrecognized = QStringLiteral("Some slides are of an unrecognized type.");

class SlideDataTest : public SessionTestFixture
{
protected:
    // The proxy keeps it; the task pane's action asks for no refresh.
    void presentPresentationInfo(const ZRPresentationInfoWrapper& info)
    {
        center.post(kNotificationPresentationInfo, info);
    }

    // Reads the question back straight after posting, so the session must have handled the message
    // by the time post() returns. The result is null when the slide built no question; some slide
    // kinds and picture slides are expected to end that way.
    ZRVelaPollingSession::QuestionPointer reported(const SlideMessage& message)
    {
        post(message);
        // The session is asked for the hyphenated form, while a message may carry the bare 32
        // digits.
        return session->question(hyphenated(message.guid));
    }

    // Sets the question XML and the answer lines but leaves the slide type at the default of
    // SlideMessage. The default answers are not True and False, so they do not make a true/false
    // question by themselves.
    SlideMessage multipleChoice(QStringList answers = {QStringLiteral("Red"), QStringLiteral("Blue")})
    {
        SlideMessage message;
        message.questionXML = questionXMLOfType(ZRQuestionType::multipleChoice);
        message.answers = std::move(answers);
        return message;
    }
};

// ---- slide kinds ----

enum class Built {
    // Stands for a null question and also for a question of a class that kindOf() does not test
    // for.
    none,
    multipleChoice,
    shortAnswer,
    wordCloud,
    numeric,
    hotSpot,
    join,
    participantLeader,
    teamLeader,
    teamRanking
};

struct KindCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and may hold
    // only characters GoogleTest accepts there.
    const char* name;
    const char* slideType;
    // The question type written into the XML. It can disagree with slideType, and the rows named
    // WithOtherXML rely on that.
    ZRQuestionType xmlType;
    Built built;
    // The one high importance message the slide must cause, or null when there must be none.
    const char* highMessage;
};

class SlideKindTest : public SlideDataTest, public testing::WithParamInterface<KindCase>
{};

// Finds the kind by trying one cast after another. Word clouds and short answers share a class, so
// that branch also has to ask the question for its flag. A question of an unexpected class ends as
// Built::none, just like a null one; the check of the number of questions in the test below tells
// the two apart.
Built kindOf(const ZRVelaPollingSession::QuestionPointer& question)
{
    if (!question)
        return Built::none;
    if (auto shortAnswer = std::dynamic_pointer_cast<ZRShortAnswerQuestion>(question))
        return shortAnswer->isWordCloud() ? Built::wordCloud : Built::shortAnswer;
    if (std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(question))
        return Built::multipleChoice;
    if (std::dynamic_pointer_cast<ZRNumericResponseQuestion>(question))
        return Built::numeric;
    if (std::dynamic_pointer_cast<ZRHotSpotQuestion>(question))
        return Built::hotSpot;
    if (std::dynamic_pointer_cast<ZRJoinInfoSlide>(question))
        return Built::join;
    if (std::dynamic_pointer_cast<ZRParticipantLeaderSlide>(question))
        return Built::participantLeader;
    if (std::dynamic_pointer_cast<ZRTeamLeaderSlide>(question))
        return Built::teamLeader;
    if (std::dynamic_pointer_cast<ZRTeamRankingSlide>(question))
        return Built::teamRanking;
    return Built::none;
}

TEST_P(SlideKindTest, BuildsTheQuestionTheSlideKindNames)
{
    const KindCase& row = GetParam();
    SlideMessage message;
    message.slideType = QString::fromUtf8(row.slideType);
    message.questionXML = questionXMLOfType(row.xmlType);
    const auto question = reported(message);

    EXPECT_EQ(kindOf(question), row.built);
    // A slide that builds nothing must not leave a question behind in the session either.
    EXPECT_EQ(session->questions().size(), row.built == Built::none ? 0 : 1);
    if (question) {
        EXPECT_EQ(question->guid(), hyphenated(message.guid));
        EXPECT_EQ(question->questionText(), message.questionText);
        // One post queues the new question exactly once.
        EXPECT_EQ(session->questionsToUpdate(), QList<ZRVelaPollingSession::QuestionPointer>{question});
    }
    // The whole map is compared below, so an additional message fails the test too. The value 1
    // stands for the one slide that was posted.
    const QMap<QString, int> high = session->unsupportedFeatureHandler().highImportanceMessages();
    if (row.highMessage)
        EXPECT_EQ(high, (QMap<QString, int>{{QString::fromUtf8(row.highMessage), 1}}));
    else
        EXPECT_TRUE(high.isEmpty());
}

// Slide type and XML have to agree for multiple choice and hot spot: "HotSpot" with multiple
// choice XML builds nothing and reports nothing of high importance. Join and leader slides carry
// an unknown XML type, so the slide type alone decides. "WordCloudSlideV2" builds a word cloud,
// while "WordCloudSlide" with the same XML only causes a message. "EssaySlide" gets a message
// naming its kind, but "PowerPoint" gets the general one.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SlideKindTest,
    testing::Values(
        KindCase{"MultipleChoice", "MultiChoiceSlide", ZRQuestionType::multipleChoice, Built::multipleChoice, nullptr},
        KindCase{"TrueFalse", "TrueFalse", ZRQuestionType::multipleChoice, Built::multipleChoice, nullptr},
        KindCase{"MultipleChoiceWithOtherXML", "MultiChoiceSlide", ZRQuestionType::shortAnswer, Built::none, nullptr},
        KindCase{"ShortAnswer", "ShortAnswerSlide", ZRQuestionType::shortAnswer, Built::shortAnswer, nullptr},
        KindCase{"Numeric", "NumericSlide", ZRQuestionType::numericResponse, Built::numeric, nullptr},
        KindCase{"WordCloud", "WordCloudSlideV2", ZRQuestionType::shortAnswer, Built::wordCloud, nullptr},
        KindCase{"HotSpot", "HotSpot", ZRQuestionType::hotSpot, Built::hotSpot, nullptr},
        KindCase{"HotSpotWithOtherXML", "HotSpot", ZRQuestionType::multipleChoice, Built::none, nullptr},
        KindCase{"Join", "JoinSlide", ZRQuestionType::unknown, Built::join, nullptr},
        KindCase{"ParticipantLeader", "VelaParticipantLeaderboardSlide", ZRQuestionType::unknown,
                 Built::participantLeader, nullptr},
        KindCase{"TeamLeader", "VelaTeamMVPSlide", ZRQuestionType::unknown, Built::teamLeader, nullptr},
        KindCase{"TeamRanking", "VelaTeamLeaderboardSlide", ZRQuestionType::unknown, Built::teamRanking, nullptr},
        KindCase{"ResultSlide", "MultiChoiceResultSlide", ZRQuestionType::multipleChoice, Built::none, nullptr},
        KindCase{"OldWordCloud", "WordCloudSlide", ZRQuestionType::shortAnswer, Built::none,
                 "WordCloud slides are not supported."},
        KindCase{"PowerPoint", "PowerPoint", ZRQuestionType::unknown, Built::none,
                 "Some slides are of an unrecognized type."},
        KindCase{"UnknownText", "EssaySlide", ZRQuestionType::unknown, Built::none, "Essay slides are not supported."}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// ---- chart codes ----

struct ChartCodeCase {
    int code;
    ZRResultsChartType chartType;
    // Whether the code must also cause the low importance message about offset charts.
    bool offsetReported;
};

class ChartCodeTest : public SlideDataTest, public testing::WithParamInterface<ChartCodeCase>
{};

TEST_P(ChartCodeTest, CodeGivesChartType)
{
    SlideMessage message = multipleChoice();
    message.chartCode = GetParam().code;
    const auto question = reported(message);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->chartType(), GetParam().chartType);
    const QMap<QString, int> low = session->unsupportedFeatureHandler().lowImportanceMessages();
    // value() gives 0 for a missing key, so rows without the message need no separate check.
    EXPECT_EQ(low.value(QStringLiteral("Offset charts are not supported.")), GetParam().offsetReported ? 1 : 0);
}

// Several codes share a chart type. Codes 2 and 9 both give resultsOnly, yet only 2 reports an
// offset chart, so the message has to follow from the code and not from the resulting type. Codes
// 3 and 4 both give pie, 7 gives vertical just as 0 does, and -1 gives unknown.
INSTANTIATE_TEST_SUITE_P(Codes, ChartCodeTest,
                         testing::Values(ChartCodeCase{-1, ZRResultsChartType::unknown, false},
                                         ChartCodeCase{0, ZRResultsChartType::vertical, false},
                                         ChartCodeCase{1, ZRResultsChartType::horizontal, false},
                                         ChartCodeCase{2, ZRResultsChartType::resultsOnly, true},
                                         ChartCodeCase{3, ZRResultsChartType::pie, false},
                                         ChartCodeCase{4, ZRResultsChartType::pie, false},
                                         ChartCodeCase{5, ZRResultsChartType::doughnut, false},
                                         ChartCodeCase{7, ZRResultsChartType::vertical, false},
                                         ChartCodeCase{9, ZRResultsChartType::resultsOnly, false}));

// ---- true/false ----

struct TrueFalseCase {
    const char* name;
    QStringList answers;
    // The flag put on the question by hand before the second message arrives.
    bool wasTrueFalse;
    // The flag expected once the second message has been handled.
    bool isTrueFalse;
};

class TrueFalseTest : public SlideDataTest, public testing::WithParamInterface<TrueFalseCase>
{};

// Posts the slide twice. The first message builds the question with Red and Blue, then the flag is
// set by hand, and the second message has to work it out again from its own answers. This way a
// flag that no longer fits must be cleared, not merely a missing one set.
TEST_P(TrueFalseTest, TrueAndFalseInThatOrderMakeATrueFalseQuestion)
{
    const TrueFalseCase& row = GetParam();
    SlideMessage message = multipleChoice();
    const auto question = std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(reported(message));
    ASSERT_TRUE(question);
    // The pointer refers to the session's own question, so the second post starts from this value
    // and the final check sees its result.
    question->setIsTrueFalse(row.wasTrueFalse);
    message.answers = row.answers;
    post(message);
    EXPECT_EQ(question->isTrueFalse(), row.isTrueFalse);
}

// Order, number and letter case all count. "Swapped" and "ThirdAnswer" start with the flag on and
// must lose it; "LowerCase" and "OtherWords" start with it off and must not gain it.
INSTANTIATE_TEST_SUITE_P(
    Answers, TrueFalseTest,
    testing::Values(TrueFalseCase{"BecomesTrueFalse", {QStringLiteral("True"), QStringLiteral("False")}, false, true},
                    TrueFalseCase{"StaysTrueFalse", {QStringLiteral("True"), QStringLiteral("False")}, true, true},
                    TrueFalseCase{"Swapped", {QStringLiteral("False"), QStringLiteral("True")}, true, false},
                    TrueFalseCase{"ThirdAnswer",
                                  {QStringLiteral("True"), QStringLiteral("False"), QStringLiteral("Maybe")},
                                  true,
                                  false},
                    TrueFalseCase{"LowerCase", {QStringLiteral("true"), QStringLiteral("false")}, false, false},
                    TrueFalseCase{"OtherWords", {QStringLiteral("Yes"), QStringLiteral("No")}, false, false}),
    [](const testing::TestParamInfo<TrueFalseCase>& info) { return std::string(info.param.name); });

// ---- answers ----

QStringList numberedAnswers(int count)
{
    QStringList answers;
    // Counting starts at 1, so index 0 holds "Answer 1" and index 9 holds "Answer 10". A count of
    // zero gives an empty list.
    for (int i = 1; i <= count; ++i)
        answers << QStringLiteral("Answer %1").arg(i);
    return answers;
}

// Of twelve lines the first ten are kept, which the text at index 9 confirms.
TEST_F(SlideDataTest, AnswerLinesBeyondTenAreDropped)
{
    const auto question =
        std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(reported(multipleChoice(numberedAnswers(12))));
    ASSERT_TRUE(question);
    // Has to be an ASSERT, because the next line reads index 9 and needs ten answers to exist.
    ASSERT_EQ(question->answerCount(), 10);
    EXPECT_EQ(question->answer(9)->text, QStringLiteral("Answer 10"));
    EXPECT_EQ(session->chartsToUpdate().size(), 1);
}

TEST_F(SlideDataTest, FewerLinesRemoveAnswersAndMarkTheChart)
{
    SlideMessage message = multipleChoice(numberedAnswers(4));
    const auto question = std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(reported(message));
    ASSERT_TRUE(question);
    // Building the question has already marked its chart. Without this step the mark found at the
    // end could still be the one from the first message.
    post(kNotificationRefreshFinished, QString());
    ASSERT_TRUE(session->chartsToUpdate().isEmpty());

    // Going from four lines to two removes answers from the existing question, and that alone must
    // mark the chart again.
    message.answers = numberedAnswers(2);
    post(message);
    EXPECT_EQ(question->answerCount(), 2);
    EXPECT_EQ(session->chartsToUpdate().size(), 1);
}

// The same message arrives again after a finished refresh. The question is queued for an update as
// usual, but its chart is not, since no answer differs.
TEST_F(SlideDataTest, UnchangedAnswersDoNotMarkTheChart)
{
    SlideMessage message = multipleChoice();
    reported(message);
    post(kNotificationRefreshFinished, QString());
    post(message);
    EXPECT_EQ(session->questionsToUpdate().size(), 1);
    EXPECT_TRUE(session->chartsToUpdate().isEmpty());
}

// An empty list counts as no answer text being reported, not as a slide with zero answers, so all
// three answers stay.
TEST_F(SlideDataTest, EmptyAnswerTextKeepsTheAnswers)
{
    SlideMessage message = multipleChoice(numberedAnswers(3));
    const auto question = std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(reported(message));
    ASSERT_TRUE(question);
    message.answers = {};
    post(message);
    EXPECT_EQ(question->answerCount(), 3);
}

// The limit starts at 3 for three answers. Five answers raise it to 5, but a single answer brings
// it down to 2 and not to 1, so the limit of a multiple select question stops at two.
TEST_F(SlideDataTest, MultipleSelectLimitFollowsTheAnswerCount)
{
    SlideMessage message = multipleChoice(numberedAnswers(3));
    const auto question = std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(reported(message));
    ASSERT_TRUE(question);
    question->setResponseLimit(3);
    message.answers = numberedAnswers(5);
    post(message);
    EXPECT_EQ(question->responseLimit(), 5);
    message.answers = numberedAnswers(1);
    post(message);
    EXPECT_EQ(question->responseLimit(), 2);
}

// ---- settings from the slide ----

TEST_F(SlideDataTest, SlideSettingsReachTheQuestion)
{
    SlideMessage message = multipleChoice();
    // A time above zero turns the countdown timer on, and the 0 sent further down turns it off
    // again.
    message.countdownTime = 45;
    // Number format 3 gives count both as the chart's number format and as its value format; the 1
    // sent later gives percent.
    message.numberFormat = 3;
    message.labelFormat = 1;
    message.liveCharting = true;
    // Is not changed for the second message, so the indicators are checked only after the first.
    message.caiCount = 1;
    const auto question = std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(reported(message));
    ASSERT_TRUE(question);
    EXPECT_TRUE(question->hasCountdownTimer());
    EXPECT_EQ(question->countdownTime(), 45);
    EXPECT_EQ(question->chartNumberFormat(), ZRNumberFormatTag::count);
    EXPECT_EQ(question->chartValueFormat(), ZRChartValueFormatType::count);
    EXPECT_TRUE(question->useBulletsOnChart());
    EXPECT_EQ(question->showResults(), ZRShowResultsType::duringPolling);
    EXPECT_TRUE(question->showsCorrectAnswerIndicators());

    // The second message updates the same question, so each of these settings must be able to go
    // back and not just be switched on.
    message.countdownTime = 0;
    message.numberFormat = 1;
    message.labelFormat = 0;
    message.liveCharting = false;
    post(message);
    EXPECT_FALSE(question->hasCountdownTimer());
    EXPECT_EQ(question->chartValueFormat(), ZRChartValueFormatType::percent);
    EXPECT_FALSE(question->useBulletsOnChart());
    EXPECT_EQ(question->showResults(), ZRShowResultsType::afterPolling);

    // Live charting is still off, so the result would stay afterPolling. The flag on the question
    // takes precedence over the slide's setting, and posting the slide again must not reset it.
    question->setShowsResults(false);
    post(message);
    EXPECT_EQ(question->showResults(), ZRShowResultsType::hide);
}

// Follows one question through three colour types. CORRECTONLY is taken over, the unknown PLAID
// leaves correctOnly in place without marking the chart, and DEFINED ends as scheme. That last
// step is a real change, so it marks the chart.
TEST_F(SlideDataTest, ColourTypeChangesMarkTheChartAndUnknownTextsAreIgnored)
{
    SlideMessage message = multipleChoice();
    message.chartColorType = QStringLiteral("CORRECTONLY");
    const auto question = reported(message);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->chartSettings().chartColorType(), ZRChartColorType::correctOnly);

    // Clears the mark left by building the question, so that the empty list below says something
    // about the unknown text.
    post(kNotificationRefreshFinished, QString());
    message.chartColorType = QStringLiteral("PLAID");
    post(message);
    EXPECT_EQ(question->chartSettings().chartColorType(), ZRChartColorType::correctOnly);
    EXPECT_TRUE(session->chartsToUpdate().isEmpty());

    // Defined colours without any colours fall back to the scheme.
    message.chartColorType = QStringLiteral("DEFINED");
    post(message);
    EXPECT_EQ(question->chartSettings().chartColorType(), ZRChartColorType::scheme);
    EXPECT_EQ(session->chartsToUpdate().size(), 1);
}

// The list of updates keeps duplicates: two posts of one slide give one question in the session
// but two entries with the same pointer.
TEST_F(SlideDataTest, SlideReportedTwiceIsUpdatedTwice)
{
    const SlideMessage message = multipleChoice();
    const auto question = reported(message);
    post(message);
    EXPECT_EQ(session->questions().size(), 1);
    EXPECT_EQ(session->questionsToUpdate(), (QList<ZRVelaPollingSession::QuestionPointer>{question, question}));
}

TEST_F(SlideDataTest, JoinSlideTakesItsOptions)
{
    SlideMessage message;
    message.slideType = QStringLiteral("JoinSlide");
    // The message is turned into a record first because the join options are set on the record
    // itself.
    ZRSlideData data = message.record();
    // The three values come back as joinCode, qRCode and clickerChannel, in that order. Only the
    // last is true, which shows that the options were taken from the slide and not swapped.
    data.joinInfoOptions = ZRJoinInfoOptions(false, false, true);
    // Posts the record directly instead of going through post(), so the name has to be exactly the
    // one the session listens for; otherwise no slide is built and the ASSERT below stops the
    // test.
    center.post(NotificationName<ZRSlideData>(QStringLiteral("ZRNotificationSlideData")), data);
    const auto slide = session->question(hyphenated(message.guid));
    ASSERT_TRUE(slide);
    EXPECT_FALSE(slide->joinCode());
    EXPECT_FALSE(slide->qRCode());
    EXPECT_TRUE(slide->clickerChannel());
}

// The identifier is checked before anything is stored, so neither a question nor an update entry
// may appear. The error in the log is the only trace.
TEST_F(SlideDataTest, IdentifierThatIsNoUUIDIsDropped)
{
    SlideMessage message = multipleChoice();
    message.guid = QStringLiteral("../../etc/passwd");
    post(message);
    EXPECT_TRUE(session->questions().isEmpty());
    EXPECT_TRUE(session->questionsToUpdate().isEmpty());
    EXPECT_TRUE(logger.contains(QStringLiteral("Slide data with an invalid slide identifier dropped"),
                                QStringLiteral("ZRPowerPointPollingSession"), ZRLogLevel::error));
}

TEST_F(SlideDataTest, HiddenModePhraseSwitchesToTheBlinkingIndicator)
{
    // Pins the length of the phrase, so an accidental edit of the constant shows up here.
    ASSERT_EQ(ZRPowerPointPollingSession::kHiddenModePhrase.size(), 19);
    SlideMessage message = multipleChoice();
    // The slide sends the phrase in upper case, and that form has to switch the setting too.
    message.questionText = ZRPowerPointPollingSession::kHiddenModePhrase.toUpper();
    // Checked before the post, so that the change can only come from the message.
    EXPECT_FALSE(settings.softwareSettings().useBlinkingRectangleIndicator());
    post(message);
    EXPECT_TRUE(settings.softwareSettings().useBlinkingRectangleIndicator());
}

// ---- unsupported content ----

TEST_F(SlideDataTest, OlderProductFeaturesAreReportedOncePerSlide)
{
    SlideMessage message = multipleChoice();
    message.readOnly = true;
    message.hasPrompt = true;
    message.hasCountdownSound = true;
    post(message);
    // The same slide again. The counts below stay at 1 because they count slides, not messages.
    post(message);
    EXPECT_EQ(session->unsupportedFeatureHandler().lowImportanceMessages(),
              (QMap<QString, int>{{QStringLiteral("Answer prompts are not supported."), 1},
                                  {QStringLiteral("Countdown sounds are not supported."), 1},
                                  {QStringLiteral("Read only slides are not supported."), 1}}));
}

TEST_F(SlideDataTest, QuestionFeaturesAreReportedByImportance)
{
    // These features travel inside the question XML, unlike the slide fields used in the test
    // above, so a real question is set up and written out as XML.
    auto question = std::make_shared<ZRMultipleChoiceQuestion>();
    question->setAnswers({ZRAnswer(QStringLiteral("A")), ZRAnswer(QStringLiteral("B")), ZRAnswer(QStringLiteral("C"))});
    // Two choices allowed out of three answers: the limit does not match the count, so it is
    // raised to 3 and the change is reported with high importance.
    question->setResponseLimit(2);
    question->setBulletStyle(7);
    question->setIsTeamQuestion(true);
    question->setSpeedScoring(true);
    // The value -1 causes the message about negative points, and the 1.125 on the next line the
    // one about decimals, since it has three digits after the point.
    question->setGivenCorrectPoints(-1);
    question->setPoints(1.125, 0);
    SlideMessage message;
    message.questionXML = ZRQuestionList({question}).xmlString();
    // Repeats the answers from the XML, so the question keeps three of them and the limit has to
    // become 3.
    message.answers = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const auto built = std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(reported(message));
    ASSERT_TRUE(built);
    EXPECT_EQ(built->responseLimit(), 3);
    EXPECT_EQ(
        session->unsupportedFeatureHandler().highImportanceMessages(),
        (QMap<QString, int>{
            {QStringLiteral("Multiple Choice Multiple Response limit will be changed to match the answer count."), 1},
            {QStringLiteral("Speed scoring is not supported."), 1},
            {QStringLiteral("Team questions are not supported."), 1}}));
    EXPECT_EQ(session->unsupportedFeatureHandler().lowImportanceMessages(),
              (QMap<QString, int>{{QStringLiteral("Negative point values are not supported."), 1},
                                  {QStringLiteral("Only a single digit after the decimal points is supported."), 1},
                                  {QStringLiteral("Only uppercase alpha bullets are supported."), 1}}));
}

// Apart from the picture flag this is a message that builds a multiple choice question, so the
// flag alone must prevent it.
TEST_F(SlideDataTest, PictureSlideIsReportedAndBuildsNothing)
{
    SlideMessage message = multipleChoice();
    message.pictureSlide = true;
    EXPECT_FALSE(reported(message));
    EXPECT_EQ(session->unsupportedFeatureHandler().highImportanceMessages(),
              (QMap<QString, int>{{QStringLiteral("Picture Slides are not supported."), 1}}));
}

// Posts a slide with two unsupported features under each of two saving products. The first product
// turns the examination off, so nothing is found. With the second, the same slide type and chart
// code are both reported, which shows that the first half had something to find.
TEST_F(SlideDataTest, PresentationLastSavedByThisProductIsNotExamined)
{
    ZRPresentationInfoWrapper info;
    info.action = QStringLiteral("taskPanePresentationCheck");
    info.tessaronPresentationInfo = ZRTessaronPresentationInfo{{}, {}, {}, QStringLiteral("Corvina for PowerPoint")};
    presentPresentationInfo(info);
    SlideMessage message;
    message.slideType = QStringLiteral("WagerSlide");
    message.chartCode = 2;
    post(message);
    EXPECT_FALSE(session->unsupportedFeatureHandler().foundUnsupportedFeatures());

    info.tessaronPresentationInfo->lastSaveProduct = QStringLiteral("Tessaron");
    presentPresentationInfo(info);
    // Features are reported once per slide, so a new guid is used to make this a slide the session
    // has not seen yet.
    message.guid = QStringLiteral("1A1B2C3D4E5F60718293A4B5C6D7E8F9");
    post(message);
    EXPECT_EQ(session->unsupportedFeatureHandler().lowImportanceMessages(),
              (QMap<QString, int>{{QStringLiteral("Offset charts are not supported."), 1},
                                  {QStringLiteral("Wager slides are not supported."), 1}}));
}

} // namespace
