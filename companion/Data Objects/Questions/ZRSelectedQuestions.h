#pragma once

#include "Data Objects/Questions/ZRAddResultSlideWindowProtocol.h"
#include "ZKDataObjects/QMAnimationEffect.h"
#include "ZKDataObjects/ZRChartColorType.h"
#include "ZKDataObjects/ZRChartValueFormatType.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRJoinInfoSlide.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRNumericScoringMethod.h"
#include "ZKDataObjects/ZRParticipantLeaderSlide.h"
#include "ZKDataObjects/ZRResultsChartType.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKDataObjects/ZRShowResultsType.h"
#include "ZKDataObjects/ZRTeamLeaderSlide.h"
#include "ZKDataObjects/ZRTeamRankingSlide.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class NotificationCenter;
class ZRFileSystemProtocol;
class ZRLoggerProtocol;
class ZRPowerPointPollingSession;
class ZRSettingsController;
class ZRSlideContentOperations;

// The question slides selected in PowerPoint at one moment, filed by kind. The options pane
// reads counts, kind tests and one combined value per setting from it (none when the
// questions disagree or none takes part), and writes every edit through its setters, which
// change each question concerned and push it into its slide.
//
// The question objects are the polling session's: the session changes them on the add-in's
// threads, so every read and write here holds the session's threadLock for that access, and
// the proxy is handed a snapshot taken under the lock, after it is released. The model is
// filled (addQuestion) on the thread that reports the selection and used on the main thread
// afterwards; its own lists take no lock.
class ZRSelectedQuestions
{
public:
    using QuestionPointer = std::shared_ptr<ZRQuestion>;

    // Set by the composition root (or a test); every one is needed.
    struct Services {
        // The shared PowerPoint proxy: every push goes to it.
        ZRSlideContentOperations* powerPointProxy = nullptr;
        ZRPowerPointPollingSession* session = nullptr;
        ZRSettingsController* settings = nullptr;
        ZRFileSystemProtocol* fileSystem = nullptr;
        NotificationCenter* center = nullptr;
        ZRLoggerProtocol* logger = nullptr;
        // The application's images by name; none when there is no such image.
        std::function<std::optional<QImage>(const QString& name)> bundleImage;
        // Where the join-information and the leader-slide pictures are written.
        QString joinInfoImagesFolder;
        QString avatarFolder;
        // Makes the add-result-slide window the first time it is needed.
        std::function<std::unique_ptr<ZRAddResultSlideWindowProtocol>()> makeAddResultSlideWindow;
    };

    explicit ZRSelectedQuestions(Services services);
    ~ZRSelectedQuestions();
    ZRSelectedQuestions(const ZRSelectedQuestions&) = delete;
    ZRSelectedQuestions& operator=(const ZRSelectedQuestions&) = delete;

    // Files one question or slide by its class; a null pointer is ignored.
    void addQuestion(const QuestionPointer& question);
    const QList<QuestionPointer>& allQuestions() const { return m_allQuestions; }

    // Counts.
    int count() const;
    int choiceQuestionCount() const;
    // Single-answer multiple choice (neither multiple select nor true/false).
    int multipleChoiceCount() const;
    int multipleSelectCount() const;
    int shortAnswerCount() const;
    int wordCloudCount() const;
    int numericResponseCount() const;
    int hotSpotCount() const;
    int joinSlideCount() const;
    int participantLeaderSlideCount() const;
    int teamLeaderSlideCount() const;
    int teamRankingSlideCount() const;

    // Kind and visibility tests.
    bool isAnyQuestionSelected() const;
    bool multipleTypesSelected() const;
    bool isTrueFalse() const;
    bool showPoints() const;
    bool showDefinedColors() const;
    bool showBullets() const;
    bool showMCChartOptions() const;
    bool showCorrectAnswerIndicators() const;
    bool showAdvancedScoringCheckbox() const;
    bool showRequireAllCorrect() const;
    bool showFirstResponseOnlyCheckbox() const;
    bool hasChart() const;
    bool chartLabelsVisible() const;
    bool chartValuesVisible() const;
    bool chartColorsVisible() const;
    bool showMCAnswers() const;
    bool answerVisible(int atIndex) const;
    bool hasCorrectAnswers() const;
    bool answerCorrect(int atIndex) const;
    bool showKeywords() const;
    bool showCaseSensitive() const;
    bool showWordCloudCaseSensitive() const;
    bool showConvertToWordCloud() const;
    bool showConvertToShortAnswer() const;
    bool showNumericResponseScoring() const;
    bool showHotSpotButtons() const;
    bool showParticipantLeaderOptions() const;
    bool showTeamLeaderOptions() const;
    bool showTeamRankingOptions() const;

    // Single-question values.
    std::shared_ptr<ZRHotSpotQuestion> hotSpotQuestion() const;
    QString keywords() const;
    std::optional<ZRNumericScoringMethod> numericScoringMethod() const;
    double correctValue() const;
    double minValue() const;
    double maxValue() const;
    std::optional<double> points(int forIndex) const;

    // Combined values: none when no question takes part or two of them differ.
    std::optional<double> correctPoints() const;
    std::optional<double> incorrectPoints() const;
    std::optional<bool> anonymous() const;
    std::optional<bool> firstResponseOnly() const;
    std::optional<bool> showAdvancedScoring() const;
    std::optional<bool> hasCountdownTimer() const;
    std::optional<int> countdownTime() const;
    std::optional<ZRShowResultsType> showResults() const;
    std::optional<bool> correctAnswerIndicators() const;
    std::optional<ZRChartValueFormatType> chartValueFormat() const;
    std::optional<ZRChartColorType> chartColorType() const;
    std::optional<bool> requireAllCorrect() const;
    std::optional<int> bulletStyle() const;
    std::optional<bool> useBulletsOnChart() const;
    std::optional<bool> multipleResponses() const;
    std::optional<ZRResultsChartType> chartType() const;
    std::optional<bool> caseSensitive() const;
    std::optional<bool> wordCloudCaseSensitive() const;
    std::optional<bool> joinCode() const;
    std::optional<bool> qRCode() const;
    std::optional<bool> clickerChannel() const;
    std::optional<int> itemsToDisplayParticipantLeaderSlide() const;
    std::optional<QMAnimationEffect> animationEffectParticipantLeaderSlide() const;
    std::optional<int> itemsToDisplayInTeamLeaderSlide() const;
    std::optional<QMAnimationEffect> animationEffectInTeamLeaderSlide() const;
    std::optional<int> itemsToDisplayInTeamRankingSlide() const;
    std::optional<QMAnimationEffect> animationEffectInTeamRankingSlide() const;
    std::optional<QColor> definedLabelColor() const;
    // One entry per defined chart colour: present where every compared question has that colour.
    QList<std::optional<QColor>> definedColors() const;

    // Setters: each writes the value into every question concerned and pushes that question
    // into its slide before it moves to the next one; none changes nothing.
    void setCorrectPoints(std::optional<double> points);
    void setIncorrectPoints(std::optional<double> points);
    void setAnonymous(std::optional<bool> anonymous);
    void setFirstResponseOnly(std::optional<bool> firstResponseOnly);
    void setShowAdvancedScoring(std::optional<bool> show);
    void setHasCountdownTimer(std::optional<bool> hasTimer);
    void setCountdownTime(std::optional<int> seconds);
    void setShowResults(std::optional<ZRShowResultsType> showResults);
    void setCorrectAnswerIndicators(std::optional<bool> show);
    void setRequireAllCorrect(std::optional<bool> require);
    void setChartValueFormat(std::optional<ZRChartValueFormatType> format);
    void setChartColorType(std::optional<ZRChartColorType> type);
    // Absent entries, and entries past a question's own list, leave that colour as it is.
    void setDefinedColors(const QList<std::optional<QColor>>& colors);
    void setDefinedLabelColor(const std::optional<QColor>& color);
    void setUseBulletsOnChart(std::optional<bool> use);
    void setBulletStyle(std::optional<int> style);
    void setChartType(std::optional<ZRResultsChartType> type);
    void setCaseSensitive(std::optional<bool> sensitive);
    void setWordCloudCaseSensitive(std::optional<bool> sensitive);
    // Keywords separated by ";"; blanks around each are dropped, and so are empty ones.
    void setKeywords(const QString& text);
    // None is written too: it clears the method.
    void setNumericScoringMethod(std::optional<ZRNumericScoringMethod> method);
    void setCorrectValue(double value);
    void setMinValue(double value);
    void setMaxValue(double value);
    // Pushes every selected question as it is now.
    void updateQuestionsData();

    // Answers of the one selected multiple-choice question; an index outside its answers is
    // logged and ignored.
    void setCorrectAnswer(int forIndex, bool correct, bool clearOtherCorrectAnswers);
    void clearCorrectAnswers();
    // Not pushed: the caller pushes afterwards.
    void setPoints(int forIndex, std::optional<double> points);

    // Chart, result-slide, conversion, join-information and leader-slide operations.
    // The one selected question gets a chart with the default chart settings.
    void addChart();
    bool selectedQuestionHasResultSlide() const;
    // Removes the one selected multiple-choice question's result slide, or opens the window
    // that adds one.
    void updateResultSlide();
    void convertToWordCloud();
    void convertToShortAnswer();
    void setJoinCode(std::optional<bool> show);
    void setQRCode(std::optional<bool> show);
    void setClickerChannel(std::optional<bool> show);
    void setItemsToDisplayParticipantLeaderSlide(std::optional<int> items);
    void setAnimationEffectParticipantLeaderSlide(std::optional<QMAnimationEffect> effect);
    // Accepted and without effect.
    void setItemsToDisplayInTeamLeaderSlide(std::optional<int> items);
    void setAnimationEffectInTeamLeaderSlide(std::optional<QMAnimationEffect> effect);
    void setItemsToDisplayInTeamRankingSlide(std::optional<int> items);
    void setAnimationEffectInTeamRankingSlide(std::optional<QMAnimationEffect> effect);

    static inline const QString kAnimalImageURLDelimiter = QStringLiteral("|$|");

private:
    std::unique_lock<std::recursive_mutex> lockQuestions() const;
    // Changes the question under the session's lock; returns a snapshot of it for the proxy.
    template <typename Q, typename Change>
    QuestionPointer edit(const std::shared_ptr<Q>& question, Change change)
    {
        const auto lock = lockQuestions();
        change(*question);
        return snapshot(question);
    }
    QuestionPointer snapshot(const QuestionPointer& question) const;
    void push(const QuestionPointer& snapshot);
    // Redraws the slide's chart and tells the add-in its chart type.
    void updateChart(const QuestionPointer& snapshot, bool resetPosition);
    void refreshChartWhen(const QuestionPointer& snapshot, ZRChartColorType colorType);
    void logError(const QString& message) const;
    template <typename Slide, typename Change>
    void setJoinOption(const std::optional<bool>& show, Change change);
    void updateJoinInfoSlide(const QuestionPointer& slide);
    void updateParticipantLeaderSlide(const QuestionPointer& slide);
    void updateTeamSlide(const QuestionPointer& slide, bool ranking);
    // The paths of the first count animal pictures, each written when missing.
    QStringList getAnimalURLs(int count);
    // Writes a bundle image as a PNG file; false, logged, when it cannot.
    bool writeImage(const QImage& image, const QString& path);

    Services m_services;
    QList<QuestionPointer> m_allQuestions;
    QList<std::shared_ptr<ZRMultipleChoiceQuestion>> m_multipleChoiceQuestions;
    QList<std::shared_ptr<ZRShortAnswerQuestion>> m_shortAnswerQuestions;
    QList<std::shared_ptr<ZRNumericResponseQuestion>> m_numericResponseQuestions;
    QList<std::shared_ptr<ZRShortAnswerQuestion>> m_wordCloudQuestions;
    QList<std::shared_ptr<ZRHotSpotQuestion>> m_hotSpotQuestions;
    QList<std::shared_ptr<ZRJoinInfoSlide>> m_joinInfoSlides;
    QList<std::shared_ptr<ZRParticipantLeaderSlide>> m_participantLeaderSlides;
    QList<std::shared_ptr<ZRTeamLeaderSlide>> m_teamLeaderSlides;
    QList<std::shared_ptr<ZRTeamRankingSlide>> m_teamRankingSlides;
    std::unique_ptr<ZRAddResultSlideWindowProtocol> m_addResultSlideWindow;
};
