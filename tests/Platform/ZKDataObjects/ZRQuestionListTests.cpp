/*
 * Checks that question lists survive being written as XML and JSON and that damaged input is
 * handled in a defined way. A helper builds a list with the different question kinds filled with
 * difficult values; the round-trip tests write it, read it back and compare question by question.
 * The failure tests feed broken or odd texts and look at both the result and the recorded log
 * entries. A final test does the same for the options JSON.
 */
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRJoinInfoSlide.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRParticipantLeaderSlide.h"
#include "ZKDataObjects/ZRQuestionList.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKDataObjects/ZRTeamLeaderSlide.h"
#include "ZKDataObjects/ZRTeamRankingSlide.h"
#include "support/RecordingLogger.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Mixes quotes, markup, text that already looks escaped, both kinds of line end, several scripts,
// an emoji outside the basic plane, a control character that XML 1.0 forbids, and trailing spaces.
// The space after \x01 matters: without it the "e" of "end" would be read as another hex digit.
const QString kAwkwardText =
    QString::fromUtf16(u"Say \"hi\" <b>&amp; 'bye'</b>\nline two\r\nÜber 日本語 Ελληνικά 🙂 \x01 end  ");

// Fills the members shared by the question kinds. The seed goes into the text, HTML, id, URL and
// correct points, so values swapped between two questions show up as a difference.
void setCommonValues(ZRQuestion& question, int seed)
{
    question.setQuestionText(kAwkwardText + QString::number(seed));
    question.setQuestionHtml(QStringLiteral("<p>%1</p>").arg(seed));
    question.setQuestionId(QStringLiteral("id-%1").arg(seed));
    question.setScreenshotUrl(QStringLiteral("https://example.com/shot?a=1&b=%1").arg(seed));
    question.setChartType(ZRResultsChartType::horizontal);
    question.setChartNumberFormat(ZRNumberFormatTag::percentTwoDecimals);
    question.setChartValueFormat(ZRChartValueFormatType::count);
    question.setShowResults(ZRShowResultsType::duringPolling);
    question.setShowsResults(false);
    question.setResultsPageSize(7);
    question.setItemsToDisplay(3);
    question.setAnimationEffect(QMAnimationEffect::wipe);
    question.setAnonymous(true);
    question.setFirstResponseOnly(true);
    question.setShowAdvancedScoring(true);
    question.setRequireAllCorrect(true);
    question.setShowCorrectAnswerIndicators(true);
    question.setSpeedScoring(true);
    question.setIsReadOnly(true);
    question.setJoinCode(false);
    question.setQRCode(false);
    question.setClickerChannel(true);
    // Values such as 0.1 and 1/3 have no exact binary or short decimal form, so they come back
    // equal only if the text carries enough digits.
    question.setCorrectPoints(0.1 + seed);
    question.setIncorrectPoints(-2.25);
    question.setGivenCorrectPoints(1.0 / 3.0);
    question.setGivenIncorrectPoints(-7);
    question.setResponseGrid(QStringLiteral("3x3"));
    question.setHasCountdownTimer(true);
    question.setCountdownTime(95);
    ZRChartSettings settings;
    settings.setChartColorType(ZRChartColorType::correctOnly);
    settings.setDefinedColors(QList<QColor>{QColor(1, 2, 3), QColor(250, 128, 0, 100)});
    // A gradient pair may lack either end, and the reader has to keep which end was missing.
    settings.setDefinedGradientColors({{QColor(9, 8, 7), std::nullopt}, {std::nullopt, QColor(1, 1, 1)}});
    settings.setDefinedWordCloudColors({QColor(80, 95, 181)});
    settings.setDefinedLabelColor(QColor(10, 20, 30));
    settings.setForceDefinedColors(true);
    question.setChartSettings(settings);
}

// The order is part of the contract: the XML test expects the filled multiple choice question
// first and the word cloud at index 3. Some entries skip setCommonValues, so default values are
// also taken through the round trip.
QList<std::shared_ptr<ZRQuestion>> questionsOfEveryKind()
{
    QList<std::shared_ptr<ZRQuestion>> questions;

    auto multipleChoice = std::make_shared<ZRMultipleChoiceQuestion>();
    setCommonValues(*multipleChoice, 1);
    // Answers 0, 3, 6 and 9 are correct and the even ones get points, so the combinations of the
    // two occur. Odd answers leave their points untouched, while answer 0 is explicitly given 0.
    for (int i = 0; i < 10; ++i) {
        ZRAnswer answer(QStringLiteral("Answer <%1> & \"more\"\n%2").arg(i).arg(QString::fromUtf16(u"ответ")));
        answer.correct = i % 3 == 0;
        if (i % 2 == 0)
            answer.points = i * 1.5;
        multipleChoice->addAnswer(answer);
    }
    multipleChoice->setResponseLimit(3);
    multipleChoice->setBulletStyle(3);
    multipleChoice->setIsDemographic(true);
    multipleChoice->setIsTeamQuestion(true);
    multipleChoice->setUseBulletsOnChart(true);
    multipleChoice->setShowsCorrectAnswerIndicators(true);
    multipleChoice->setHorizontalChartData(ZRHorizontalChartData(40, 150.5, 600, 300, {10, 70.25, 130}));
    multipleChoice->setAnswerShapePosition(ZRShapePosition(36, 120.5, 400, 220));
    questions.append(multipleChoice);

    auto trueFalse = std::make_shared<ZRMultipleChoiceQuestion>();
    trueFalse->addAnswer(ZRAnswer(QStringLiteral("True")));
    trueFalse->addAnswer(ZRAnswer(QStringLiteral("False")));
    trueFalse->setIsTrueFalse(true);
    questions.append(trueFalse);

    auto shortAnswer = std::make_shared<ZRShortAnswerQuestion>();
    setCommonValues(*shortAnswer, 2);
    // An empty keyword and one padded with spaces must stay in the list unchanged, so a reader may
    // neither drop nor trim entries.
    shortAnswer->setKeywords({QStringLiteral("<one>"), QString(), QStringLiteral("  two  "), kAwkwardText});
    shortAnswer->setCaseSensitive(true);
    questions.append(shortAnswer);

    // Word cloud and short answer share a class, so the flag alone tells them apart and has to be
    // carried by the written form.
    auto wordCloud = std::make_shared<ZRShortAnswerQuestion>();
    wordCloud->setIsWordCloud(true);
    wordCloud->setQuestionText(QStringLiteral("Cloud"));
    questions.append(wordCloud);

    auto numeric = std::make_shared<ZRNumericResponseQuestion>();
    setCommonValues(*numeric, 3);
    numeric->setScoringMethod(ZRNumericScoringMethod::range);
    // A very small negative number tends to be written with an exponent, and the maximum below
    // needs twelve significant digits.
    numeric->setCorrectValue(-1e-7);
    numeric->setMinValue(0.1);
    numeric->setMaxValue(123456789.125);
    questions.append(numeric);

    auto hotSpot = std::make_shared<ZRHotSpotQuestion>();
    setCommonValues(*hotSpot, 4);
    hotSpot->setImage(
        {QStringLiteral("pic & co.png"), QStringLiteral("/tmp/Hot Spot/pic & co.png"), QSizeF(1024, 768.5)});
    ZRHotSpotRectangleShape withDisplay(QRectF(1.5, 2, 300, 400.25), QSizeF(1024, 768.5));
    withDisplay.setDisplaySize(QSizeF(512, 384));
    // This shape has an image size but no rectangle, next to one that has all its sizes set.
    ZRHotSpotRectangleShape withoutRect;
    withoutRect.setImageSize(QSizeF(10, 10));
    // The number 2 occurs in two groups and the group with 5 has no shapes, so groups may not be
    // merged by number or dropped when empty.
    hotSpot->setGroups({ZRHotSpotGroup{2, {withDisplay, withoutRect}}, ZRHotSpotGroup{5, {}},
                        ZRHotSpotGroup{2, {ZRHotSpotRectangleShape(QRectF(0, 0, 1, 1), QSizeF(2, 2))}}});
    questions.append(hotSpot);

    auto join = std::make_shared<ZRJoinInfoSlide>();
    setCommonValues(*join, 5);
    join->setQrCodeImage(ZRJoinInfoImage{QStringLiteral("A_JoinQR.png")});
    // The channel image is set but holds an empty string, which a reader could easily confuse with
    // no image.
    join->setChannelImage(ZRJoinInfoImage{QString()});
    questions.append(join);

    auto participants = std::make_shared<ZRParticipantLeaderSlide>();
    participants->setAnimationEffect(QMAnimationEffect::flyIn);
    questions.append(participants);
    auto teams = std::make_shared<ZRTeamLeaderSlide>();
    teams->setItemsToDisplay(1);
    questions.append(teams);
    auto ranking = std::make_shared<ZRTeamRankingSlide>();
    setCommonValues(*ranking, 6);
    questions.append(ranking);
    return questions;
}

// Compares two lists by position. A failed ASSERT returns from this function alone, so the calling
// test carries on afterwards.
void expectSameQuestions(const QList<std::shared_ptr<ZRQuestion>>& read,
                         const QList<std::shared_ptr<ZRQuestion>>& written)
{
    ASSERT_EQ(read.size(), written.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        // A question that could not be read may be a null pointer, so this has to come before the
        // dereference below.
        ASSERT_TRUE(read[i]);
        // The pointers are dereferenced to compare values rather than addresses. On failure both
        // questions are printed as JSON, which shows the member that differs.
        EXPECT_TRUE(*read[i] == *written[i])
            << textForQuestionType(written[i]->questionType()).toStdString()
            << "\nwritten: " << QJsonDocument(written[i]->toJson()).toJson().toStdString()
            << "\nread: " << QJsonDocument(read[i]->toJson()).toJson().toStdString();
    }
}

TEST(ZRQuestionListTest, XmlRoundTripKeepsEveryKindAndValue)
{
    const QList<std::shared_ptr<ZRQuestion>> questions = questionsOfEveryKind();
    const QString xml = ZRQuestionList(questions).xmlString();
    RecordingLogger logger;
    const ZRQuestionList read(xml, logger);
    expectSameQuestions(read.questions(), questions);
    // Reading well-formed XML has to stay silent, so an entry here means that something was
    // skipped or refused.
    EXPECT_TRUE(logger.entries().isEmpty());

    // The cast proves that the reader created the right class, and the checks after it test
    // concrete values without relying on the equality operator.
    const auto multipleChoice = std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(read.questions().first());
    ASSERT_TRUE(multipleChoice);
    EXPECT_EQ(multipleChoice->answerCount(), 10);
    EXPECT_EQ(multipleChoice->questionText(), kAwkwardText + u'1');
    const auto wordCloud = std::dynamic_pointer_cast<ZRShortAnswerQuestion>(read.questions()[3]);
    ASSERT_TRUE(wordCloud);
    EXPECT_TRUE(wordCloud->isWordCloud());
    // Writes the questions that were just read and reads them once more, which shows that the
    // result of reading is itself writable.
    EXPECT_EQ(ZRQuestionList(ZRQuestionList(read.questions()).xmlString(), logger).questions().size(),
              questions.size());
}

TEST(ZRQuestionListTest, JsonRoundTripKeepsEveryKindAndValue)
{
    const QList<std::shared_ptr<ZRQuestion>> questions = questionsOfEveryKind();
    QList<std::shared_ptr<ZRQuestion>> read;
    for (const auto& question : questions) {
        const QString text = QString::fromUtf8(QJsonDocument(question->toJson()).toJson(QJsonDocument::Compact));
        // The kind is passed beside the text, since the JSON reader takes the expected type from
        // its caller.
        read.append(ZRQuestion::fromJsonString(text, question->questionType()));
    }
    expectSameQuestions(read, questions);
    // A kind in the text that contradicts the requested type gives null instead of a question of
    // either type.
    EXPECT_EQ(ZRQuestion::fromJsonString(QStringLiteral(R"({"kind":"HOTSPOT"})"), ZRQuestionType::shortAnswer),
              nullptr);
    // Without a kind in the text the requested type decides, here making a word cloud.
    const auto beta = ZRQuestion::fromJsonString(QStringLiteral(R"({"questionText":"Beta","keywords":["x"]})"),
                                                 ZRQuestionType::wordCloud);
    ASSERT_TRUE(beta);
    EXPECT_EQ(beta->questionType(), ZRQuestionType::wordCloud);
    EXPECT_EQ(beta->questionText(), QStringLiteral("Beta"));
}

TEST(ZRQuestionListTest, XmlKeepsTextsWithCharactersXmlCannotCarry)
{
    // U+FFFF and U+FFFE are not allowed in XML 1.0 even as character references, so they need an
    // escape of their own. The third text already contains something that looks like such an
    // escape beside the real character, and the two must stay distinct. Its "\r" would be turned
    // into a line feed by an XML parser if written raw.
    const QString texts[] = {
        QString(QChar(0xFFFF)),
        QStringLiteral("a") + QChar(0xFFFE) + QStringLiteral(" b"),
        QStringLiteral("%EF%BF%BF ") + QChar(0xFFFF) + QStringLiteral("\r\n\x01"),
    };
    for (const QString& text : texts) {
        auto question = std::make_shared<ZRShortAnswerQuestion>();
        question->setQuestionText(text);
        // The same text goes in as a plain member and as a list item, so both ways of writing are
        // covered.
        question->setKeywords({text});
        RecordingLogger logger;
        const ZRQuestionList read(ZRQuestionList({question}).xmlString(), logger);
        ASSERT_EQ(read.questions().size(), 1);
        EXPECT_TRUE(*read.questions().first() == *question) << text.toStdString();
    }
}

TEST(ZRQuestionListTest, MalformedXmlGivesAnEmptyListAndALogLine)
{
    // These cover empty input, plain text, a document cut off midway, a wrong root, a declared
    // entity, elements nested 17 deep below the question, a second root and a mismatched end tag.
    // Several hold a complete question before the fault, yet the list must be empty: an error
    // discards what was already read.
    const char16_t* texts[] = {
        u"",
        u"not xml at all",
        u"<questionList version=\"1\"><question><kind>MULTIPLE_CHOICE</kind><answers><item>",
        u"<otherList><question><kind>SHORT_ANSWER</kind></question></otherList>",
        u"<?xml version=\"1.0\"?><!DOCTYPE q [<!ENTITY a \"aaaa\">]><questionList><question><kind>SHORT_ANSWER</kind>"
        u"<questionText>&a;</questionText></question></questionList>",
        u"<questionList><question><kind>SHORT_ANSWER</kind><a><b><c><d><e><f><g><h><i><j><k><l><m><n><o><p><q>"
        u"</q></p></o></n></m></l></k></j></i></h></g></f></e></d></c></b></a></question></questionList>",
        u"<questionList><question><kind>SHORT_ANSWER</kind></question></questionList><second/>",
        u"<questionList><question><kind>SHORT_ANSWER</kind></questio></questionList>",
    };
    for (const char16_t* text : texts) {
        RecordingLogger logger;
        const ZRQuestionList list(QString::fromUtf16(text), logger);
        EXPECT_TRUE(list.questions().isEmpty()) << QString::fromUtf16(text).toStdString();
        // Exactly one entry is required, and stopping here on failure keeps the first() calls
        // below from running on an empty list.
        ASSERT_EQ(logger.entries().size(), 1) << QString::fromUtf16(text).toStdString();
        EXPECT_TRUE(logger.entries().first().message.startsWith(QStringLiteral("Unable to read question XML: ")));
        EXPECT_EQ(logger.entries().first().source, QStringLiteral("ZRQuestionList"));
        EXPECT_EQ(logger.entries().first().level, ZRLogLevel::error);
    }
}

TEST(ZRQuestionListTest, UnknownKindsAreSkippedAndBadMembersTakeDefaults)
{
    RecordingLogger logger;
    // Unlike malformed XML, well-formed content with unknown parts costs no more than those parts:
    // the unknown kind is skipped and the numeric question after it is kept.
    const ZRQuestionList list(
        QStringLiteral("<questionList><question><kind>POLL_OF_THE_FUTURE</kind></question>"
                       "<question><kind>NUMERIC_RESPONSE</kind><minValue>abc</minValue><maxValue> 12.5 </maxValue>"
                       "<anonymous>yes</anonymous><scoringMethod>ALWAYS</scoringMethod><options>[]</options>"
                       "<chartType>SIDEWAYS</chartType><unknownMember><x>1</x></unknownMember></question>"
                       "<extra>ignored</extra></questionList>"),
        logger);
    ASSERT_EQ(list.questions().size(), 1);
    const auto numeric = std::dynamic_pointer_cast<ZRNumericResponseQuestion>(list.questions().first());
    ASSERT_TRUE(numeric);
    // "abc" falls back to 0, while " 12.5 " is read despite its spaces. "yes" is not taken as
    // true, and the unknown names give an empty scoring method and the unknown chart type.
    EXPECT_EQ(numeric->minValue(), 0);
    EXPECT_EQ(numeric->maxValue(), 12.5);
    EXPECT_FALSE(numeric->anonymous());
    EXPECT_EQ(numeric->scoringMethod(), std::nullopt);
    EXPECT_EQ(numeric->chartType(), ZRResultsChartType::unknown);
    // Skipping is logged as a notice, a different level from the error used for unreadable XML.
    EXPECT_TRUE(logger.contains(QStringLiteral("Skipping question of unknown kind in question XML"),
                                QStringLiteral("ZRQuestionList"), ZRLogLevel::notice));
}

TEST(ZRQuestionOptionsTest, OptionsJsonRoundTripsAndRejectsMalformedText)
{
    ZRQuestionOptions options(ZRQuestionOptions::Kind::multipleChoice);
    options.setSlideOptions({true, 120});
    options.setShowCorrectAnswerIndicators(true);
    EXPECT_EQ(ZRQuestionOptions::fromJsonString(options.jsonString(), ZRQuestionOptions::Kind::multipleChoice),
              options);
    // Reading multiple choice options as the base kind succeeds and keeps the slide options, but
    // the result no longer counts as multiple choice.
    const auto base = ZRQuestionOptions::fromJsonString(options.jsonString(), ZRQuestionOptions::Kind::base);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->slideOptions(), options.slideOptions());
    EXPECT_FALSE(base->isMultipleChoiceOptions());

    // Beyond broken JSON, the slide options must be present and must be an object, so "{}" and the
    // value 7 are both refused. The last text would pass on that point and fails because its kind
    // differs from the requested one.
    const struct {
        const char16_t* text;
        ZRQuestionOptions::Kind kind;
    } rejected[] = {
        {u"", ZRQuestionOptions::Kind::base},
        {u"{", ZRQuestionOptions::Kind::base},
        {u"[]", ZRQuestionOptions::Kind::base},
        {u"{}", ZRQuestionOptions::Kind::base},
        {u"{\"slideOptions\":7}", ZRQuestionOptions::Kind::base},
        {u"{\"kind\":\"SHORT_ANSWER\",\"slideOptions\":{}}", ZRQuestionOptions::Kind::numericResponse},
    };
    for (const auto& c : rejected)
        EXPECT_EQ(ZRQuestionOptions::fromJsonString(QString::fromUtf16(c.text), c.kind), std::nullopt)
            << QString::fromUtf16(c.text).toStdString();

    // Once the slide options are an object, its members are read leniently: the string "true"
    // counts as true, and 2.5 is not a whole number of seconds, so the time becomes 30. The number
    // 1 is not accepted as a flag, which leaves the indicators off.
    const auto lenient = ZRQuestionOptions::fromJsonString(
        QStringLiteral(
            R"({"slideOptions":{"hasCountdownTimer":"true","countdownTime":2.5},"showCorrectAnswerIndicators":1})"),
        ZRQuestionOptions::Kind::multipleChoice);
    ASSERT_TRUE(lenient);
    EXPECT_TRUE(lenient->slideOptions().hasCountdownTimer);
    EXPECT_EQ(lenient->slideOptions().countdownTime, 30);
    EXPECT_FALSE(lenient->showCorrectAnswerIndicators());
}

} // namespace
