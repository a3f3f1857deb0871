/*
 * Files the selected questions into one overall list plus a list per kind, and answers the options
 * pane's queries from those lists. addQuestion picks the kind list once, when a question comes in;
 * many counts and visibility tests then need only list sizes, while anything read from a question
 * object is read under the session's lock. Settings pass through combinedValue, which reduces many
 * questions to one shared value or none. Several queries about a single question first check the
 * list sizes and give a fallback when the selection doesn't fit.
 */
#include "Data Objects/Questions/ZRSelectedQuestions.h"

#include "Data Objects/Polling/ZRPowerPointPollingSession.h"

#include <algorithm>

namespace {

constexpr int kDefinedColorCount = 10;

// The value every considered question shares, or none when there is none or two differ.
template <typename T, typename List, typename Considered, typename Read>
std::optional<T> combinedValue(const List& questions, Considered considered, Read read)
{
    // Holds the first considered value, which each later one is compared with. Values 5, 5 and 3
    // stop the loop at the 3 and give none; 5 and 5 give 5. With no considered question it stays
    // empty, so the result alone can't tell disagreement from nothing to compare.
    std::optional<T> running;
    for (const auto& question : questions) {
        if (!considered(*question))
            continue;
        const T value = read(*question);
        if (!running)
            running = value;
        else if (!(value == *running))
            return std::nullopt;
    }
    return running;
}

template <typename T, typename List, typename Read>
std::optional<T> combinedValue(const List& questions, Read read)
{
    return combinedValue<T>(
        questions, [](const auto&) { return true; }, read);
}

bool isOfType(const ZRQuestion& question, ZRQuestionType type)
{
    return question.questionType() == type;
}

bool isWordCloudOrHotSpot(const ZRQuestion& question)
{
    // Goes by the type the question reports now, not by the list addQuestion filed it in.
    return isOfType(question, ZRQuestionType::wordCloud) || isOfType(question, ZRQuestionType::hotSpot);
}

bool takesRequireAllCorrect(const ZRQuestion& question)
{
    // Every multiple-choice question is decided here, so one that takes a single response returns
    // false without reaching the type tests below.
    if (const auto* choice = dynamic_cast<const ZRMultipleChoiceQuestion*>(&question); choice)
        return choice->multipleResponses();
    return isOfType(question, ZRQuestionType::shortAnswer) || isOfType(question, ZRQuestionType::wordCloud);
}

template <typename T>
int countOf(const QList<T>& list)
{
    return static_cast<int>(list.size());
}

} // namespace

ZRSelectedQuestions::ZRSelectedQuestions(Services services)
    : m_services(std::move(services))
{
}

ZRSelectedQuestions::~ZRSelectedQuestions() = default;

std::unique_lock<std::recursive_mutex> ZRSelectedQuestions::lockQuestions() const
{
    // The mutex is recursive, so a thread that already holds it can lock it again in a nested
    // call. The caller must keep the returned lock in a variable, because a discarded one unlocks
    // at once.
    return std::unique_lock(m_services.session->threadLock());
}

void ZRSelectedQuestions::addQuestion(const QuestionPointer& question)
{
    // Later loops dereference the stored pointers without a check, so a null must not get into the
    // lists.
    if (!question)
        return;
    const auto lock = lockQuestions();
    // Comes before the kind is known: a question that matches none of the classes below still
    // counts in count() and in the combined values over all questions. Nothing looks for
    // duplicates, so a pointer added twice counts twice.
    m_allQuestions.append(question);
    // The first matching cast wins, so each call adds to at most one kind list. Short answers and
    // word clouds share a class, and isWordCloud() at this moment decides between their lists.
    if (auto choice = std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(question))
        m_multipleChoiceQuestions.append(choice);
    else if (auto text = std::dynamic_pointer_cast<ZRShortAnswerQuestion>(question))
        (text->isWordCloud() ? m_wordCloudQuestions : m_shortAnswerQuestions).append(text);
    else if (auto numeric = std::dynamic_pointer_cast<ZRNumericResponseQuestion>(question))
        m_numericResponseQuestions.append(numeric);
    else if (auto hotSpot = std::dynamic_pointer_cast<ZRHotSpotQuestion>(question))
        m_hotSpotQuestions.append(hotSpot);
    else if (auto join = std::dynamic_pointer_cast<ZRJoinInfoSlide>(question))
        m_joinInfoSlides.append(join);
    else if (auto participantLeader = std::dynamic_pointer_cast<ZRParticipantLeaderSlide>(question))
        m_participantLeaderSlides.append(participantLeader);
    else if (auto teamLeader = std::dynamic_pointer_cast<ZRTeamLeaderSlide>(question))
        m_teamLeaderSlides.append(teamLeader);
    else if (auto teamRanking = std::dynamic_pointer_cast<ZRTeamRankingSlide>(question))
        m_teamRankingSlides.append(teamRanking);
}

// Counts

int ZRSelectedQuestions::count() const
{
    return countOf(m_allQuestions);
}

int ZRSelectedQuestions::choiceQuestionCount() const
{
    return countOf(m_multipleChoiceQuestions);
}

int ZRSelectedQuestions::multipleChoiceCount() const
{
    const auto lock = lockQuestions();
    // The list also holds true/false and multiple-select questions, so each one has to be asked,
    // which is why this count takes the lock. Two plain questions, one true/false and one
    // multiple-select give 2 here and 4 from choiceQuestionCount().
    return static_cast<int>(std::ranges::count_if(m_multipleChoiceQuestions, [](const auto& question) {
        return !question->multipleResponses() && !question->isTrueFalse();
    }));
}

int ZRSelectedQuestions::multipleSelectCount() const
{
    const auto lock = lockQuestions();
    return static_cast<int>(std::ranges::count_if(m_multipleChoiceQuestions,
                                                  [](const auto& question) { return question->multipleResponses(); }));
}

int ZRSelectedQuestions::shortAnswerCount() const
{
    return countOf(m_shortAnswerQuestions);
}

int ZRSelectedQuestions::wordCloudCount() const
{
    return countOf(m_wordCloudQuestions);
}

int ZRSelectedQuestions::numericResponseCount() const
{
    return countOf(m_numericResponseQuestions);
}

int ZRSelectedQuestions::hotSpotCount() const
{
    return countOf(m_hotSpotQuestions);
}

int ZRSelectedQuestions::joinSlideCount() const
{
    return countOf(m_joinInfoSlides);
}

int ZRSelectedQuestions::participantLeaderSlideCount() const
{
    return countOf(m_participantLeaderSlides);
}

int ZRSelectedQuestions::teamLeaderSlideCount() const
{
    return countOf(m_teamLeaderSlides);
}

int ZRSelectedQuestions::teamRankingSlideCount() const
{
    return countOf(m_teamRankingSlides);
}

// Kind and visibility tests

bool ZRSelectedQuestions::isAnyQuestionSelected() const
{
    // Join, leader and ranking slides don't count, so this can be false while count() is above
    // zero.
    return !m_multipleChoiceQuestions.isEmpty() || !m_shortAnswerQuestions.isEmpty() || !m_wordCloudQuestions.isEmpty()
        || !m_numericResponseQuestions.isEmpty() || !m_hotSpotQuestions.isEmpty();
}

bool ZRSelectedQuestions::multipleTypesSelected() const
{
    if (m_allQuestions.isEmpty())
        return false;
    const int total = count();
    // A kind that is present but doesn't account for the whole selection proves a mix: two short
    // answers and one join slide give 2 against 3, so true. A join slide with a team leader slide
    // leaves every count tested here at 0 and gives false.
    for (const int kindCount : {choiceQuestionCount(), shortAnswerCount(), wordCloudCount(), numericResponseCount()}) {
        if (kindCount != 0 && kindCount != total)
            return true;
    }
    return hotSpotCount() != 0 && hotSpotCount() != total;
}

bool ZRSelectedQuestions::isTrueFalse() const
{
    const auto lock = lockQuestions();
    // Looks only at the multiple-choice list, so other kinds may be selected alongside. The size
    // test must come first, because first() needs a non-empty list.
    return m_multipleChoiceQuestions.size() == 1 && m_multipleChoiceQuestions.first()->isTrueFalse();
}

bool ZRSelectedQuestions::showPoints() const
{
    const auto lock = lockQuestions();
    return std::ranges::any_of(m_allQuestions, [](const auto& question) { return !question->anonymous(); });
}

bool ZRSelectedQuestions::showDefinedColors() const
{
    // Hot spots and word clouds alone give false whatever their chart settings say: one of each
    // makes 1 + 1 against a count of 2. An empty selection goes on to any_of, which gives false
    // too.
    if (!m_allQuestions.isEmpty() && hotSpotCount() + wordCloudCount() == count())
        return false;
    const auto lock = lockQuestions();
    return std::ranges::any_of(m_allQuestions, [](const auto& question) {
        return question->chartSettings().chartColorType() == ZRChartColorType::defined;
    });
}

bool ZRSelectedQuestions::showBullets() const
{
    return !m_multipleChoiceQuestions.isEmpty();
}

bool ZRSelectedQuestions::showMCChartOptions() const
{
    return !m_multipleChoiceQuestions.isEmpty();
}

bool ZRSelectedQuestions::showCorrectAnswerIndicators() const
{
    return !m_allQuestions.isEmpty();
}

bool ZRSelectedQuestions::showAdvancedScoringCheckbox() const
{
    // A true/false question that takes a single response is in neither count, so it makes this
    // false. An empty selection compares 0 with 0 and gives true.
    return count() == multipleChoiceCount() + multipleSelectCount();
}

bool ZRSelectedQuestions::showRequireAllCorrect() const
{
    if (!m_shortAnswerQuestions.isEmpty() || !m_wordCloudQuestions.isEmpty())
        return true;
    return multipleSelectCount() > 0;
}

bool ZRSelectedQuestions::showFirstResponseOnlyCheckbox() const
{
    return multipleSelectCount() == 0;
}

bool ZRSelectedQuestions::hasChart() const
{
    const auto lock = lockQuestions();
    // One chart of unknown type makes this false for the whole selection, while an empty selection
    // gives true because there is nothing to find.
    return std::ranges::none_of(
        m_allQuestions, [](const auto& question) { return question->chartType() == ZRResultsChartType::unknown; });
}

bool ZRSelectedQuestions::chartLabelsVisible() const
{
    const auto lock = lockQuestions();
    // One question with another chart type, unknown included, is enough; an empty selection gives
    // false.
    return std::ranges::any_of(m_allQuestions, [](const auto& question) {
        const ZRResultsChartType type = question->chartType();
        return type != ZRResultsChartType::horizontal && type != ZRResultsChartType::resultsOnly;
    });
}

bool ZRSelectedQuestions::chartValuesVisible() const
{
    // False just when word clouds and hot spots make up the whole of a non-empty selection. Two
    // word clouds and one multiple-choice question compare 3 with 2 and give true.
    return m_allQuestions.isEmpty() || count() != hotSpotCount() + wordCloudCount();
}

bool ZRSelectedQuestions::chartColorsVisible() const
{
    return chartValuesVisible();
}

bool ZRSelectedQuestions::showMCAnswers() const
{
    // The first size rules out any other selected slide, and the second makes first() valid on the
    // multiple-choice list. The per-answer queries rely on this test before they call first().
    return m_allQuestions.size() == 1 && m_multipleChoiceQuestions.size() == 1;
}

bool ZRSelectedQuestions::answerVisible(int atIndex) const
{
    if (!showMCAnswers())
        return false;
    const auto lock = lockQuestions();
    // With four answers, index 3 is visible and index 4 isn't.
    return atIndex < m_multipleChoiceQuestions.first()->answerCount();
}

bool ZRSelectedQuestions::hasCorrectAnswers() const
{
    if (!showMCAnswers())
        return false;
    const auto lock = lockQuestions();
    return std::ranges::any_of(m_multipleChoiceQuestions.first()->answers(),
                               [](const ZRAnswer& answer) { return answer.correct; });
}

bool ZRSelectedQuestions::answerCorrect(int atIndex) const
{
    if (!showMCAnswers())
        return false;
    const auto lock = lockQuestions();
    const ZRAnswer* answer = std::as_const(*m_multipleChoiceQuestions.first()).answer(atIndex);
    // A null lookup result counts as not correct instead of being dereferenced.
    return answer && answer->correct;
}

bool ZRSelectedQuestions::showKeywords() const
{
    return m_allQuestions.size() == 1 && (m_shortAnswerQuestions.size() == 1 || m_wordCloudQuestions.size() == 1);
}

bool ZRSelectedQuestions::showCaseSensitive() const
{
    return !m_shortAnswerQuestions.isEmpty();
}

bool ZRSelectedQuestions::showWordCloudCaseSensitive() const
{
    return !m_wordCloudQuestions.isEmpty();
}

bool ZRSelectedQuestions::showConvertToWordCloud() const
{
    return !m_shortAnswerQuestions.isEmpty();
}

bool ZRSelectedQuestions::showConvertToShortAnswer() const
{
    return !m_wordCloudQuestions.isEmpty();
}

bool ZRSelectedQuestions::showNumericResponseScoring() const
{
    return m_allQuestions.size() == 1 && m_numericResponseQuestions.size() == 1;
}

bool ZRSelectedQuestions::showHotSpotButtons() const
{
    return m_allQuestions.size() == 1 && m_hotSpotQuestions.size() == 1;
}

bool ZRSelectedQuestions::showParticipantLeaderOptions() const
{
    return !m_participantLeaderSlides.isEmpty();
}

bool ZRSelectedQuestions::showTeamLeaderOptions() const
{
    return !m_teamLeaderSlides.isEmpty();
}

bool ZRSelectedQuestions::showTeamRankingOptions() const
{
    return !m_teamRankingSlides.isEmpty();
}

// Single-question values

std::shared_ptr<ZRHotSpotQuestion> ZRSelectedQuestions::hotSpotQuestion() const
{
    // Checks only the hot spot list, so unlike showHotSpotButtons() it gives the question even
    // when other kinds are selected with it. Two hot spots give null.
    return m_hotSpotQuestions.size() == 1 ? m_hotSpotQuestions.first() : nullptr;
}

QString ZRSelectedQuestions::keywords() const
{
    if (count() != 1)
        return {};
    const auto lock = lockQuestions();
    // The semicolon is also the separator setKeywords() takes, so the text can be edited and
    // handed back: red and blue become red;blue.
    if (m_shortAnswerQuestions.size() == 1)
        return m_shortAnswerQuestions.first()->keywords().join(u';');
    if (m_wordCloudQuestions.size() == 1)
        return m_wordCloudQuestions.first()->keywords().join(u';');
    return {};
}

std::optional<ZRNumericScoringMethod> ZRSelectedQuestions::numericScoringMethod() const
{
    if (!showNumericResponseScoring())
        return std::nullopt;
    const auto lock = lockQuestions();
    return m_numericResponseQuestions.first()->scoringMethod();
}

double ZRSelectedQuestions::correctValue() const
{
    // The fallback 0 looks the same as a real correct value of 0; showNumericResponseScoring()
    // tells the two apart. minValue() and maxValue() fall back in the same way.
    if (!showNumericResponseScoring())
        return 0;
    const auto lock = lockQuestions();
    return m_numericResponseQuestions.first()->correctValue();
}

double ZRSelectedQuestions::minValue() const
{
    if (!showNumericResponseScoring())
        return 0;
    const auto lock = lockQuestions();
    return m_numericResponseQuestions.first()->minValue();
}

double ZRSelectedQuestions::maxValue() const
{
    if (!showNumericResponseScoring())
        return 0;
    const auto lock = lockQuestions();
    return m_numericResponseQuestions.first()->maxValue();
}

std::optional<double> ZRSelectedQuestions::points(int forIndex) const
{
    if (!showMCAnswers())
        return std::nullopt;
    const auto lock = lockQuestions();
    const auto& question = m_multipleChoiceQuestions.first();
    // Three answers allow the indexes 0 to 2. An index outside the range gives none, just like a
    // selection that isn't one multiple-choice question.
    if (forIndex < 0 || forIndex > question->answerCount() - 1)
        return std::nullopt;
    return question->points(forIndex);
}

// Combined values

std::optional<double> ZRSelectedQuestions::correctPoints() const
{
    // Held until the result is computed, as in the other combined getters, so the compared values
    // belong to one moment and the session can't change a question between two reads.
    const auto lock = lockQuestions();
    return combinedValue<double>(m_allQuestions, [](const ZRQuestion& q) { return q.correctPoints(); });
}

std::optional<double> ZRSelectedQuestions::incorrectPoints() const
{
    const auto lock = lockQuestions();
    return combinedValue<double>(m_allQuestions, [](const ZRQuestion& q) { return q.incorrectPoints(); });
}

std::optional<bool> ZRSelectedQuestions::anonymous() const
{
    const auto lock = lockQuestions();
    return combinedValue<bool>(m_allQuestions, [](const ZRQuestion& q) { return q.anonymous(); });
}

std::optional<bool> ZRSelectedQuestions::firstResponseOnly() const
{
    const auto lock = lockQuestions();
    return combinedValue<bool>(m_allQuestions, [](const ZRQuestion& q) { return q.firstResponseOnly(); });
}

std::optional<bool> ZRSelectedQuestions::showAdvancedScoring() const
{
    const auto lock = lockQuestions();
    return combinedValue<bool>(m_allQuestions, [](const ZRQuestion& q) { return q.showAdvancedScoring(); });
}

std::optional<bool> ZRSelectedQuestions::hasCountdownTimer() const
{
    const auto lock = lockQuestions();
    return combinedValue<bool>(m_allQuestions, [](const ZRQuestion& q) { return q.hasCountdownTimer(); });
}

std::optional<int> ZRSelectedQuestions::countdownTime() const
{
    const auto lock = lockQuestions();
    return combinedValue<int>(m_allQuestions, [](const ZRQuestion& q) { return q.countdownTime(); });
}

std::optional<ZRShowResultsType> ZRSelectedQuestions::showResults() const
{
    const auto lock = lockQuestions();
    return combinedValue<ZRShowResultsType>(m_allQuestions, [](const ZRQuestion& q) { return q.showResults(); });
}

std::optional<bool> ZRSelectedQuestions::correctAnswerIndicators() const
{
    const auto lock = lockQuestions();
    return combinedValue<bool>(m_allQuestions, [](const ZRQuestion& q) { return q.showCorrectAnswerIndicators(); });
}

std::optional<ZRChartValueFormatType> ZRSelectedQuestions::chartValueFormat() const
{
    const auto lock = lockQuestions();
    // Word clouds and hot spots are left out rather than compared, so a multiple-choice question
    // beside a word cloud gives the multiple-choice question's format. A selection of only those
    // two kinds gives none.
    return combinedValue<ZRChartValueFormatType>(
        m_allQuestions, [](const ZRQuestion& q) { return !isWordCloudOrHotSpot(q); },
        [](const ZRQuestion& q) { return q.chartValueFormat(); });
}

std::optional<ZRChartColorType> ZRSelectedQuestions::chartColorType() const
{
    const auto lock = lockQuestions();
    return combinedValue<ZRChartColorType>(
        m_allQuestions, [](const ZRQuestion& q) { return !isWordCloudOrHotSpot(q); },
        [](const ZRQuestion& q) { return q.chartSettings().chartColorType(); });
}

std::optional<bool> ZRSelectedQuestions::requireAllCorrect() const
{
    const auto lock = lockQuestions();
    // Questions that don't take the setting are skipped, so they can't block a shared value: a
    // multiple-select question set to true beside a single-response one set to false gives true.
    return combinedValue<bool>(m_allQuestions, takesRequireAllCorrect,
                               [](const ZRQuestion& q) { return q.requireAllCorrect(); });
}

std::optional<int> ZRSelectedQuestions::bulletStyle() const
{
    const auto lock = lockQuestions();
    return combinedValue<int>(m_multipleChoiceQuestions,
                              [](const ZRMultipleChoiceQuestion& q) { return q.bulletStyle(); });
}

std::optional<bool> ZRSelectedQuestions::useBulletsOnChart() const
{
    const auto lock = lockQuestions();
    return combinedValue<bool>(m_multipleChoiceQuestions,
                               [](const ZRMultipleChoiceQuestion& q) { return q.useBulletsOnChart(); });
}

std::optional<bool> ZRSelectedQuestions::multipleResponses() const
{
    const auto lock = lockQuestions();
    return combinedValue<bool>(m_multipleChoiceQuestions,
                               [](const ZRMultipleChoiceQuestion& q) { return q.multipleResponses(); });
}

std::optional<ZRResultsChartType> ZRSelectedQuestions::chartType() const
{
    const auto lock = lockQuestions();
    // A chart of unknown type is skipped: vertical, unknown and vertical give vertical, and
    // unknown alone gives none. Only multiple-choice questions are compared here, although
    // hasChart() asks every kind.
    return combinedValue<ZRResultsChartType>(
        m_multipleChoiceQuestions,
        [](const ZRMultipleChoiceQuestion& q) { return q.chartType() != ZRResultsChartType::unknown; },
        [](const ZRMultipleChoiceQuestion& q) { return q.chartType(); });
}

std::optional<bool> ZRSelectedQuestions::caseSensitive() const
{
    const auto lock = lockQuestions();
    return combinedValue<bool>(m_shortAnswerQuestions,
                               [](const ZRShortAnswerQuestion& q) { return q.caseSensitive(); });
}

std::optional<bool> ZRSelectedQuestions::wordCloudCaseSensitive() const
{
    const auto lock = lockQuestions();
    return combinedValue<bool>(m_wordCloudQuestions, [](const ZRShortAnswerQuestion& q) { return q.caseSensitive(); });
}

std::optional<bool> ZRSelectedQuestions::joinCode() const
{
    const auto lock = lockQuestions();
    return combinedValue<bool>(m_joinInfoSlides, [](const ZRJoinInfoSlide& q) { return q.joinCode(); });
}

std::optional<bool> ZRSelectedQuestions::qRCode() const
{
    const auto lock = lockQuestions();
    return combinedValue<bool>(m_joinInfoSlides, [](const ZRJoinInfoSlide& q) { return q.qRCode(); });
}

std::optional<bool> ZRSelectedQuestions::clickerChannel() const
{
    const auto lock = lockQuestions();
    return combinedValue<bool>(m_joinInfoSlides, [](const ZRJoinInfoSlide& q) { return q.clickerChannel(); });
}

namespace {

template <typename List>
std::optional<int> itemsToDisplayOfType(const List& questions, ZRQuestionType type)
{
    // Filters by the type each question reports, so one helper serves the leader and ranking
    // slides alike. It takes no lock itself; the caller must hold the session's lock across the
    // call.
    return combinedValue<int>(
        questions, [type](const ZRQuestion& q) { return isOfType(q, type); },
        [](const ZRQuestion& q) { return q.itemsToDisplay(); });
}

template <typename List>
std::optional<QMAnimationEffect> animationEffectOfType(const List& questions, ZRQuestionType type)
{
    return combinedValue<QMAnimationEffect>(
        questions, [type](const ZRQuestion& q) { return isOfType(q, type); },
        [](const ZRQuestion& q) { return q.animationEffect(); });
}

} // namespace

std::optional<int> ZRSelectedQuestions::itemsToDisplayParticipantLeaderSlide() const
{
    const auto lock = lockQuestions();
    return itemsToDisplayOfType(m_allQuestions, ZRQuestionType::participantLeader);
}

std::optional<QMAnimationEffect> ZRSelectedQuestions::animationEffectParticipantLeaderSlide() const
{
    const auto lock = lockQuestions();
    return animationEffectOfType(m_allQuestions, ZRQuestionType::participantLeader);
}

std::optional<int> ZRSelectedQuestions::itemsToDisplayInTeamLeaderSlide() const
{
    const auto lock = lockQuestions();
    return itemsToDisplayOfType(m_allQuestions, ZRQuestionType::teamLeader);
}

std::optional<QMAnimationEffect> ZRSelectedQuestions::animationEffectInTeamLeaderSlide() const
{
    const auto lock = lockQuestions();
    return animationEffectOfType(m_allQuestions, ZRQuestionType::teamLeader);
}

std::optional<int> ZRSelectedQuestions::itemsToDisplayInTeamRankingSlide() const
{
    const auto lock = lockQuestions();
    // Ranking slides report teamRankingLeader, a different type from teamLeader, so the two kinds
    // of team slide are never compared with each other.
    return itemsToDisplayOfType(m_allQuestions, ZRQuestionType::teamRankingLeader);
}

std::optional<QMAnimationEffect> ZRSelectedQuestions::animationEffectInTeamRankingSlide() const
{
    const auto lock = lockQuestions();
    return animationEffectOfType(m_allQuestions, ZRQuestionType::teamRankingLeader);
}

std::optional<QColor> ZRSelectedQuestions::definedLabelColor() const
{
    const auto lock = lockQuestions();
    // No filter here: word clouds and hot spots take part too, unlike in chartColorType().
    return combinedValue<QColor>(m_allQuestions,
                                 [](const ZRQuestion& q) { return q.chartSettings().definedLabelColor(); });
}

QList<std::optional<QColor>> ZRSelectedQuestions::definedColors() const
{
    // With nothing selected there is no first question to take the length from, so the result is
    // ten absent entries.
    if (m_allQuestions.isEmpty())
        return QList<std::optional<QColor>>(kDefinedColorCount);
    const auto lock = lockQuestions();
    QList<std::optional<QColor>> running;
    // The first question sets both the length and the starting colours. If its list is empty the
    // result is empty too, since no later list can add entries.
    for (const QColor& color : m_allQuestions.first()->chartSettings().definedColors())
        running.append(color);
    for (const QuestionPointer& question : m_allQuestions.mid(1)) {
        const QList<QColor>& colors = question->chartSettings().definedColors();
        // A list of another length can't be matched index by index, so it is passed over and
        // clears nothing. The access to colors[i] below relies on the equal sizes.
        if (colors.isEmpty() || colors.size() != running.size())
            continue;
        for (qsizetype i = 0; i < running.size(); ++i) {
            // An entry once cleared stays absent, because only present ones are compared. Red and
            // green against red and blue leaves red and none, and a third list with green in
            // second place doesn't bring it back.
            if (running[i] && *running[i] != colors[i])
                running[i].reset();
        }
    }
    return running;
}
