/*
 * Checks what ZRSelectedQuestions reports about a selection without changing anything through the
 * model. One table drives the getters that combine a value over several questions: each row makes
 * two questions, gives them equal, then mixed, then equal values again and reads the model after
 * each step. The later tests fix which questions a getter passes over, how questions are counted
 * by kind, what an empty selection answers and what can be read only from a single question. The
 * model and the test share the question objects, so a value set on a question after select() shows
 * in the next read.
 */
#include "SelectedQuestionsFixture.h"

#include <cmath>
#include <functional>

namespace {

using namespace TestQuestions;
using QuestionList = QList<std::shared_ptr<ZRQuestion>>;

// Pads the number to four decimal digits, so guid(7) ends in 0007 and the last group has its
// twelve characters. Two questions in one selection need different numbers to have different
// identifiers.
QString guid(int n)
{
    return QStringLiteral("0A1B2C3D-4E5F-6A7B-8C9D-0E1F2A3B%1").arg(n, 4, 10, QLatin1Char('0'));
}

// Brings getters of different types to one comparable form, so that a single table can hold them.
// An empty optional stays empty and does not become an empty string, which keeps "no shared value"
// apart from a value whose text is empty.
template <typename T>
std::optional<QString> text(const std::optional<T>& value)
{
    if (!value)
        return std::nullopt;
    // The branches are chosen at compile time by type. A colour is written with its alpha, so two
    // colours that differ only in transparency stay different, and an enumeration is compared by
    // its number.
    if constexpr (std::is_same_v<T, QColor>)
        return value->name(QColor::HexArgb);
    else if constexpr (std::is_enum_v<T>)
        return QString::number(static_cast<int>(*value));
    else
        return QVariant::fromValue(*value).toString();
}

// One combined getter: the kind of question it considers, how a question gets value 0 or 1, and
// the getter's value as text.
struct CombinedGetterCase {
    // Put into the trace, so a failure inside the loop names its row.
    const char* name;
    // Must make a question the getter takes into account, otherwise the getter stays empty even
    // when both questions agree.
    std::function<std::shared_ptr<ZRQuestion>(const QString& guid)> make;
    // Variants 0 and 1 must lead to different getter values, or the mixed step would find
    // agreement.
    std::function<void(ZRQuestion&, int variant)> set;
    // Reads afresh from the model on each call; the test compares reads made before and after a
    // change.
    std::function<std::optional<QString>(const ZRSelectedQuestions&)> read;
};

// Adapts a setter for one concrete question class to the table's common signature. The cast is to
// a reference, so a row that pairs the setter with a question of another class throws
// std::bad_cast and fails instead of quietly setting nothing. Q has to be named at the call
// because it cannot be deduced from a lambda.
template <typename Q>
std::function<void(ZRQuestion&, int)> on(std::function<void(Q&, int)> set)
{
    return [set](ZRQuestion& question, int variant) { set(dynamic_cast<Q&>(question), variant); };
}

// Needed because choice() takes a second parameter: its default value is not part of the
// function's type, so the function itself does not fit a field that is called with an identifier
// only.
std::shared_ptr<ZRQuestion> anyChoice(const QString& id)
{
    return choice(id);
}

// The requireAllCorrect getter passes over choice questions that allow one answer, so its row
// needs questions with multiple responses switched on.
std::shared_ptr<ZRQuestion> multipleSelect(const QString& id)
{
    auto question = choice(id);
    question->setMultipleResponses(true);
    return question;
}

QList<CombinedGetterCase> combinedGetterCases()
{
    using SQ = ZRSelectedQuestions;
    // Each row keeps its two variants apart: correctPoints, for example, becomes 10 for variant 0
    // and 11 for variant 1. The two case-sensitivity rows use the same setter and differ only in
    // whether the short answer is a word cloud, since each getter looks at one of the two kinds. A
    // new row needs a maker whose questions the getter considers.
    return {
        {"correctPoints", anyChoice, [](ZRQuestion& q, int v) { q.setCorrectPoints(10 + v); },
         [](const SQ& m) { return text(m.correctPoints()); }},
        {"incorrectPoints", anyChoice, [](ZRQuestion& q, int v) { q.setIncorrectPoints(v); },
         [](const SQ& m) { return text(m.incorrectPoints()); }},
        {"anonymous", anyChoice, [](ZRQuestion& q, int v) { q.setAnonymous(v == 1); },
         [](const SQ& m) { return text(m.anonymous()); }},
        {"firstResponseOnly", anyChoice, [](ZRQuestion& q, int v) { q.setFirstResponseOnly(v == 1); },
         [](const SQ& m) { return text(m.firstResponseOnly()); }},
        {"showAdvancedScoring", anyChoice, [](ZRQuestion& q, int v) { q.setShowAdvancedScoring(v == 1); },
         [](const SQ& m) { return text(m.showAdvancedScoring()); }},
        {"hasCountdownTimer", anyChoice, [](ZRQuestion& q, int v) { q.setHasCountdownTimer(v == 1); },
         [](const SQ& m) { return text(m.hasCountdownTimer()); }},
        {"countdownTime", anyChoice, [](ZRQuestion& q, int v) { q.setCountdownTime(30 + v); },
         [](const SQ& m) { return text(m.countdownTime()); }},
        {"showResults", anyChoice,
         [](ZRQuestion& q, int v) { q.setShowResults(v ? ZRShowResultsType::hide : ZRShowResultsType::duringPolling); },
         [](const SQ& m) { return text(m.showResults()); }},
        {"correctAnswerIndicators", anyChoice, [](ZRQuestion& q, int v) { q.setShowCorrectAnswerIndicators(v == 1); },
         [](const SQ& m) { return text(m.correctAnswerIndicators()); }},
        {"chartValueFormat", anyChoice,
         [](ZRQuestion& q, int v) { q.setChartValueFormat(static_cast<ZRChartValueFormatType>(v)); },
         [](const SQ& m) { return text(m.chartValueFormat()); }},
        {"chartColorType", anyChoice,
         [](ZRQuestion& q, int v) { q.chartSettings().setChartColorType(static_cast<ZRChartColorType>(v + 1)); },
         [](const SQ& m) { return text(m.chartColorType()); }},
        {"requireAllCorrect", multipleSelect, [](ZRQuestion& q, int v) { q.setRequireAllCorrect(v == 1); },
         [](const SQ& m) { return text(m.requireAllCorrect()); }},
        {"bulletStyle", anyChoice, on<ZRMultipleChoiceQuestion>([](auto& q, int v) { q.setBulletStyle(v); }),
         [](const SQ& m) { return text(m.bulletStyle()); }},
        {"useBulletsOnChart", anyChoice,
         on<ZRMultipleChoiceQuestion>([](auto& q, int v) { q.setUseBulletsOnChart(v == 1); }),
         [](const SQ& m) { return text(m.useBulletsOnChart()); }},
        {"multipleResponses", anyChoice,
         on<ZRMultipleChoiceQuestion>([](auto& q, int v) { q.setMultipleResponses(v == 1); }),
         [](const SQ& m) { return text(m.multipleResponses()); }},
        {"chartType", anyChoice,
         [](ZRQuestion& q, int v) { q.setChartType(v ? ZRResultsChartType::pie : ZRResultsChartType::horizontal); },
         [](const SQ& m) { return text(m.chartType()); }},
        {"caseSensitive", [](const QString& id) { return shortAnswer(id); },
         on<ZRShortAnswerQuestion>([](auto& q, int v) { q.setCaseSensitive(v == 1); }),
         [](const SQ& m) { return text(m.caseSensitive()); }},
        {"wordCloudCaseSensitive", [](const QString& id) { return shortAnswer(id, true); },
         on<ZRShortAnswerQuestion>([](auto& q, int v) { q.setCaseSensitive(v == 1); }),
         [](const SQ& m) { return text(m.wordCloudCaseSensitive()); }},
        {"joinCode", joinSlide, [](ZRQuestion& q, int v) { q.setJoinCode(v == 1); },
         [](const SQ& m) { return text(m.joinCode()); }},
        {"qRCode", joinSlide, [](ZRQuestion& q, int v) { q.setQRCode(v == 1); },
         [](const SQ& m) { return text(m.qRCode()); }},
        {"clickerChannel", joinSlide, [](ZRQuestion& q, int v) { q.setClickerChannel(v == 1); },
         [](const SQ& m) { return text(m.clickerChannel()); }},
        {"itemsToDisplayParticipantLeaderSlide", participantLeader,
         [](ZRQuestion& q, int v) { q.setItemsToDisplay(5 + v); },
         [](const SQ& m) { return text(m.itemsToDisplayParticipantLeaderSlide()); }},
        {"animationEffectParticipantLeaderSlide", participantLeader,
         [](ZRQuestion& q, int v) { q.setAnimationEffect(static_cast<QMAnimationEffect>(v + 1)); },
         [](const SQ& m) { return text(m.animationEffectParticipantLeaderSlide()); }},
        {"itemsToDisplayInTeamLeaderSlide", teamLeader, [](ZRQuestion& q, int v) { q.setItemsToDisplay(5 + v); },
         [](const SQ& m) { return text(m.itemsToDisplayInTeamLeaderSlide()); }},
        {"animationEffectInTeamLeaderSlide", teamLeader,
         [](ZRQuestion& q, int v) { q.setAnimationEffect(static_cast<QMAnimationEffect>(v + 1)); },
         [](const SQ& m) { return text(m.animationEffectInTeamLeaderSlide()); }},
        {"itemsToDisplayInTeamRankingSlide", teamRanking, [](ZRQuestion& q, int v) { q.setItemsToDisplay(5 + v); },
         [](const SQ& m) { return text(m.itemsToDisplayInTeamRankingSlide()); }},
        {"animationEffectInTeamRankingSlide", teamRanking,
         [](ZRQuestion& q, int v) { q.setAnimationEffect(static_cast<QMAnimationEffect>(v + 1)); },
         [](const SQ& m) { return text(m.animationEffectInTeamRankingSlide()); }},
        {"definedLabelColor", anyChoice,
         [](ZRQuestion& q, int v) { q.chartSettings().setDefinedLabelColor(v ? Qt::blue : Qt::red); },
         [](const SQ& m) { return text(m.definedLabelColor()); }},
    };
}

using SelectedQuestionsGetterTest = SelectedQuestionsFixture;

// Takes each getter through four states: nothing selected, both questions equal, one changed, both
// changed. The order matters, because the last comparison needs the value read while both still
// held variant 0.
TEST_F(SelectedQuestionsGetterTest, CombinedGettersAgreeOnlyWhenEveryConsideredQuestionDoes)
{
    for (const CombinedGetterCase& row : combinedGetterCases()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.read(*select({})), std::nullopt) << "empty";

        // Two questions are the fewest that can disagree, and different identifiers keep them
        // separate in the session.
        const auto first = row.make(guid(1));
        const auto second = row.make(guid(2));
        row.set(*first, 0);
        row.set(*second, 0);
        // The model is built once and kept for the rest of the row, so the later reads also show
        // that it follows changes made directly on its questions.
        const auto equal = select({first, second});
        const std::optional<QString> shared = row.read(*equal);
        // A missing value here ends the whole test and not just this row, as the assertion returns
        // from the test function.
        ASSERT_TRUE(shared.has_value()) << "all equal";

        // Only the second question moves, so for correctPoints the selection now holds 10 and 11
        // and has no common value.
        row.set(*second, 1);
        EXPECT_EQ(row.read(*equal), std::nullopt) << "mixed";
        row.set(*first, 1);
        // Both hold variant 1 now. The value must differ from the first one, which rules out a
        // getter that keeps its earlier answer.
        EXPECT_NE(row.read(*equal), shared) << "both changed";
        // The comparison above would also pass for an empty result, so the presence of a value is
        // checked separately.
        EXPECT_TRUE(row.read(*equal).has_value());
    }
}

// Covers two ways in which a comparison can go wrong: a later match hiding an earlier difference,
// and values that do not equal themselves.
TEST_F(SelectedQuestionsGetterTest, WalkStopsAtTheFirstDifference)
{
    QuestionList slides;
    // The second slide differs from the first, while the third equals the second. A walk that
    // compared neighbours and kept its last result would report 10; the right answer is no value.
    for (const int items : {5, 10, 10}) {
        // The list's size before the slide is added serves as its number, giving 0, 1 and 2.
        auto slide = teamLeader(guid(static_cast<int>(slides.size())));
        slide->setItemsToDisplay(items);
        slides << slide;
    }
    EXPECT_EQ(select(slides)->itemsToDisplayInTeamLeaderSlide(), std::nullopt);

    auto a = choice(guid(1));
    auto b = choice(guid(2));
    // NaN is unequal to everything, itself included, so two questions that both hold it still
    // count as different.
    a->setCorrectPoints(std::nan(""));
    b->setCorrectPoints(std::nan(""));
    EXPECT_EQ(select({a, b})->correctPoints(), std::nullopt) << "a number that is not one never matches";
}

// Gives the questions that should be passed over values that differ from the others, so that
// counting them by mistake would turn the result empty or wrong.
TEST_F(SelectedQuestionsGetterTest, GettersSkipQuestionsThatTakeNoPart)
{
    auto choiceQuestion = choice(guid(1));
    auto cloud = shortAnswer(guid(2), true);
    auto spot = hotSpot(guid(3));
    // The word cloud gets count and defined, while the choice question is expected to give percent
    // and scheme. If the cloud took part, both getters would find a mixture and return nothing.
    cloud->setChartValueFormat(ZRChartValueFormatType::count);
    cloud->chartSettings().setChartColorType(ZRChartColorType::defined);
    const auto model = select({choiceQuestion, cloud, spot});
    EXPECT_EQ(model->chartValueFormat(), ZRChartValueFormatType::percent);
    EXPECT_EQ(model->chartColorType(), ZRChartColorType::scheme);

    // With nobody left to take part the getters are empty and the chart values are hidden. An
    // empty selection differs here: there chartValuesVisible() is true.
    const auto onlyPictures = select({cloud, spot});
    EXPECT_EQ(onlyPictures->chartValueFormat(), std::nullopt);
    EXPECT_EQ(onlyPictures->chartColorType(), std::nullopt);
    EXPECT_FALSE(onlyPictures->chartValuesVisible());
    EXPECT_FALSE(onlyPictures->showDefinedColors());

    // An unknown chart type is no opinion rather than a differing one, so the pie chart alone
    // decides.
    auto unknownChart = choice(guid(4));
    unknownChart->setChartType(ZRResultsChartType::unknown);
    auto pie = choice(guid(5));
    pie->setChartType(ZRResultsChartType::pie);
    EXPECT_EQ(select({unknownChart, pie})->chartType(), ZRResultsChartType::pie);

    // The choice question holds true but allows a single answer, so only the short answer's false
    // counts.
    auto single = choice(guid(6));
    single->setRequireAllCorrect(true);
    auto text = shortAnswer(guid(7));
    text->setRequireAllCorrect(false);
    EXPECT_EQ(select({single, text})->requireAllCorrect(), false) << "single answer choice takes no part";
}

// Pins the answers for an empty selection. They are not uniformly false, so code that asks the
// model cannot take a true from these methods as a sign that something is selected.
TEST_F(SelectedQuestionsGetterTest, EmptyModel)
{
    const auto model = select({});
    for (const int n :
         {model->count(), model->choiceQuestionCount(), model->multipleChoiceCount(), model->multipleSelectCount(),
          model->shortAnswerCount(), model->wordCloudCount(), model->numericResponseCount(), model->hotSpotCount(),
          model->joinSlideCount(), model->participantLeaderSlideCount(), model->teamLeaderSlideCount(),
          model->teamRankingSlideCount()})
        EXPECT_EQ(n, 0);
    // Ten entries without a colour, not an empty list, so a reader can index the first ten
    // positions even when no question supplies colours.
    EXPECT_EQ(model->definedColors(), QList<std::optional<QColor>>(10));
    EXPECT_EQ(model->keywords(), QString());
    // These three are true with nothing selected, while the checks after them are false.
    EXPECT_TRUE(model->hasChart());
    EXPECT_TRUE(model->chartValuesVisible());
    EXPECT_TRUE(model->showAdvancedScoringCheckbox());
    EXPECT_FALSE(model->isAnyQuestionSelected());
    EXPECT_FALSE(model->multipleTypesSelected());
    EXPECT_FALSE(model->showPoints());
    EXPECT_FALSE(model->showMCAnswers());
    // No question is reported as a null pointer.
    EXPECT_EQ(model->hotSpotQuestion(), nullptr);
}

// One question of each kind, with three in the choice family, shows which counter takes which
// question and that the total includes the slides that are not questions.
TEST_F(SelectedQuestionsGetterTest, FilingByKind)
{
    // A true/false question is a two-answer choice question carrying a flag; the flag is set
    // separately from the answer count.
    auto trueFalse = choice(guid(1), 2);
    trueFalse->setIsTrueFalse(true);
    auto select2 = choice(guid(2));
    select2->setMultipleResponses(true);
    const auto model = select({trueFalse, select2, choice(guid(3)), shortAnswer(guid(4)), shortAnswer(guid(5), true),
                               numeric(guid(6)), hotSpot(guid(7)), joinSlide(guid(8)), participantLeader(guid(9)),
                               teamLeader(guid(10)), teamRanking(guid(11))});
    EXPECT_EQ(model->count(), 11);
    // The three are the true/false, the multiple select and the plain one. The next two counters
    // take one each, which leaves the true/false question in neither of them.
    EXPECT_EQ(model->choiceQuestionCount(), 3);
    EXPECT_EQ(model->multipleChoiceCount(), 1);
    EXPECT_EQ(model->multipleSelectCount(), 1);
    // The word cloud and the short answer come from the same class but are counted apart, so each
    // gives 1 and not 2.
    for (const int n : {model->shortAnswerCount(), model->wordCloudCount(), model->numericResponseCount(),
                        model->hotSpotCount(), model->joinSlideCount(), model->participantLeaderSlideCount(),
                        model->teamLeaderSlideCount(), model->teamRankingSlideCount()})
        EXPECT_EQ(n, 1);
    // The selection does contain a true/false question, but it is not the only choice question.
    EXPECT_FALSE(model->isTrueFalse()) << "three choice questions";
    EXPECT_TRUE(model->multipleTypesSelected());
    EXPECT_FALSE(model->showFirstResponseOnlyCheckbox());
    EXPECT_TRUE(model->showRequireAllCorrect());
}

// Kind tests over small selections.
TEST_F(SelectedQuestionsGetterTest, KindTests)
{
    // A single true/false question keeps isTrueFalse() true beside a short answer: only other
    // choice questions stand in its way.
    auto trueFalse = choice(guid(1), 2);
    trueFalse->setIsTrueFalse(true);
    const auto withText = select({trueFalse, shortAnswer(guid(2))});
    EXPECT_TRUE(withText->isTrueFalse()) << "other kinds do not matter";
    EXPECT_TRUE(withText->multipleTypesSelected());
    EXPECT_FALSE(withText->showAdvancedScoringCheckbox());

    // Keywords are read only when the short answer is selected alone; even a join slide beside it
    // makes them empty.
    const auto textAndJoin = select({shortAnswer(guid(3)), joinSlide(guid(4))});
    EXPECT_EQ(textAndJoin->keywords(), QString()) << "two slides selected";
    EXPECT_TRUE(textAndJoin->multipleTypesSelected());
    EXPECT_FALSE(textAndJoin->showKeywords());
    // Two slides of one kind are not several types, and join slides do not count as questions.
    EXPECT_FALSE(select({joinSlide(guid(5)), joinSlide(guid(6))})->multipleTypesSelected());
    EXPECT_FALSE(select({joinSlide(guid(5)), joinSlide(guid(6))})->isAnyQuestionSelected());

    // One question that shows responses only is enough to hide the label option. A leader slide
    // does not hide it, yet the same pair fails hasChart(), so the two checks cannot stand in for
    // each other.
    auto horizontal = choice(guid(7));
    horizontal->setChartType(ZRResultsChartType::horizontal);
    auto responsesOnly = choice(guid(8));
    responsesOnly->setChartType(ZRResultsChartType::resultsOnly);
    EXPECT_FALSE(select({horizontal, responsesOnly})->chartLabelsVisible());
    EXPECT_TRUE(select({horizontal, participantLeader(guid(9))})->chartLabelsVisible()) << "unknown counts";
    EXPECT_FALSE(select({horizontal, participantLeader(guid(9))})->hasChart());

    // Points are hidden when the only question is anonymous and come back as soon as one that is
    // not anonymous joins it.
    auto anonymous = choice(guid(10));
    anonymous->setAnonymous(true);
    EXPECT_FALSE(select({anonymous})->showPoints());
    EXPECT_TRUE(select({anonymous, choice(guid(11))})->showPoints());

    // The word cloud alone does not bring up the colours although it uses the defined type. Adding
    // a numeric question does, without that question being given the defined type here.
    auto defined = shortAnswer(guid(12), true);
    defined->chartSettings().setChartColorType(ZRChartColorType::defined);
    EXPECT_FALSE(select({defined})->showDefinedColors()) << "word clouds and hot spots only";
    EXPECT_TRUE(select({defined, numeric(guid(13))})->showDefinedColors()) << "a defined word cloud among others";
}

// Reads values that make sense for one question only, then repeats some of the reads with a second
// question selected to see them fall back to their neutral answers.
TEST_F(SelectedQuestionsGetterTest, SingleQuestionValues)
{
    // Four answers give the valid indexes 0 to 3, which puts the edge between visible and not
    // visible at 3 and 4.
    auto question = choice(guid(1), 4);
    question->setCorrect(true, 2);
    question->setPoints(7.5, 1);
    const auto model = select({question});
    EXPECT_TRUE(model->showMCAnswers());
    EXPECT_TRUE(model->answerVisible(3));
    EXPECT_FALSE(model->answerVisible(4));
    EXPECT_TRUE(model->hasCorrectAnswers());
    EXPECT_TRUE(model->answerCorrect(2));
    EXPECT_FALSE(model->answerCorrect(1));
    // An index beyond the answers is answered with false and is no error.
    EXPECT_FALSE(model->answerCorrect(9));
    EXPECT_EQ(model->points(1), 7.5);
    // Three ways to have no points: an answer that was given none, the first index past the end,
    // and a negative index.
    EXPECT_EQ(model->points(0), std::nullopt);
    EXPECT_EQ(model->points(4), std::nullopt);
    EXPECT_EQ(model->points(-1), std::nullopt);

    // With two choice questions the answer index no longer names one answer, so correctness reads
    // false and points are empty although the first question still holds both.
    const auto two = select({question, choice(guid(2))});
    EXPECT_FALSE(two->showMCAnswers());
    EXPECT_FALSE(two->answerCorrect(2));
    EXPECT_EQ(two->points(1), std::nullopt);

    auto cloud = shortAnswer(guid(3), true);
    cloud->setKeywords({QStringLiteral("red"), QStringLiteral("blue")});
    // The keywords are joined with semicolons and no spaces, the separator the setter splits at.
    EXPECT_EQ(select({cloud})->keywords(), QStringLiteral("red;blue"));
    EXPECT_TRUE(select({cloud})->showKeywords());

    auto number = numeric(guid(4));
    number->setScoringMethod(ZRNumericScoringMethod::range);
    number->setMinValue(2);
    number->setMaxValue(8);
    number->setCorrectValue(5);
    const auto numberModel = select({number});
    EXPECT_EQ(numberModel->numericScoringMethod(), ZRNumericScoringMethod::range);
    EXPECT_EQ(numberModel->minValue(), 2);
    EXPECT_EQ(numberModel->maxValue(), 8);
    EXPECT_EQ(numberModel->correctValue(), 5);
    // The short answer beside it removes the scoring method, while maxValue() gives 0. A 0 from
    // that method therefore does not tell a real limit from an unsuitable selection.
    const auto numbersAndText = select({number, shortAnswer(guid(5))});
    EXPECT_EQ(numbersAndText->numericScoringMethod(), std::nullopt);
    EXPECT_EQ(numbersAndText->maxValue(), 0);

    auto spot = hotSpot(guid(6));
    // Compares pointers: the model hands out the selected question itself and not a copy of it.
    EXPECT_EQ(select({spot})->hotSpotQuestion(), spot);
    EXPECT_TRUE(select({spot})->showHotSpotButtons());
    EXPECT_EQ(select({spot, hotSpot(guid(7))})->hotSpotQuestion(), nullptr);
}

// Colours are combined position by position, unlike the other getters, where one difference
// empties the whole value.
TEST_F(SelectedQuestionsGetterTest, DefinedColorsKeepWhatEveryQuestionShares)
{
    const QList<QColor> base{Qt::red, Qt::green, Qt::blue};
    auto first = choice(guid(1));
    first->chartSettings().setDefinedColors(base);
    auto second = choice(guid(2));
    // Differs from the base list only at index 1, yellow against green, so only that position may
    // lose its colour.
    second->chartSettings().setDefinedColors(QList<QColor>{Qt::red, Qt::yellow, Qt::blue});
    // One colour against three. Its black at index 0 would clear the shared red if the list were
    // compared instead of passed over.
    auto shorter = choice(guid(3));
    shorter->chartSettings().setDefinedColors(QList<QColor>{Qt::black});
    // Given no colours here, and must not disturb what the others share.
    auto none = choice(guid(4));

    // Index 0 is red and index 2 is blue in both full lists; index 1 differs and stays empty.
    const QList<std::optional<QColor>> expected{QColor(Qt::red), std::nullopt, QColor(Qt::blue)};
    EXPECT_EQ(select({first, second, shorter, none})->definedColors(), expected);
    EXPECT_EQ(select({first, shorter})->definedColors(),
              (QList<std::optional<QColor>>{QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}))
        << "a list of another length is passed over";
}

} // namespace
