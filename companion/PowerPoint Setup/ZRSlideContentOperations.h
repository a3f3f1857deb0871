#pragma once

#include "Data Objects/Tessaron Conversion/ZRPowerPointSlideContentProtocol.h"
#include "PowerPoint Setup/ZRPowerPointMacro.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "ZKDataObjects/ZRResults.h"

#include <QHash>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

class QImage;
class ZRChartGenerator;
class ZRFileSystemProtocol;
class ZRLoggerProtocol;
class ZRQuestion;
class ZRSettingsController;
class ZRWordCloudGenerator;
struct ZRResultSlideData;

// The proxy's operations that write into the presentation: question, hot-spot, leader and
// join-information slides, the question settings, charts, word clouds, tables, result-slide
// charts, shape visibility and slide steps. Each runs on the calling thread and returns when
// its last macro has run. A null question is ignored.
//
// Chart pictures: the set-up of the shared chart generator and the drawing of one picture
// happen under the generator's lock, so they never interleave with another thread's.
// Word-cloud pictures are PNG files named by a new UUID in "WordCloudImages" under the charts
// folder; a question's previous picture is removed once its slide holds the new one, and a new
// picture that the slide did not take is removed at once.
class ZRSlideContentOperations : public ZRPowerPointSlideContentProtocol
{
public:
    struct Services {
        ZRChartGenerator* chartGenerator;
        ZRWordCloudGenerator* wordCloudGenerator;
        ZRSettingsController* settings;
        ZRFileSystemProtocol* fileSystem;
        ZRLoggerProtocol* logger;
        // Where word-cloud pictures are written.
        QString wordCloudFolder;
    };

    ~ZRSlideContentOperations() override = default;
    ZRSlideContentOperations(const ZRSlideContentOperations&) = delete;
    ZRSlideContentOperations& operator=(const ZRSlideContentOperations&) = delete;

    // Adds the slide, then its chart or word cloud (when addChart), its table and its
    // countdown timer. A short-answer or numeric-response question gets a vertical chart.
    void insertSlide(const std::shared_ptr<ZRQuestion>& question, bool addChart);
    void insertHotSpotSlide(const std::shared_ptr<ZRQuestion>& question, const QString& imageFile);
    // Writes every setting of the question back into its slide.
    void updateQuestionData(const std::shared_ptr<ZRQuestion>& question) override;
    // Multiple choice only.
    void changeBulletStyle(const std::shared_ptr<ZRQuestion>& question);
    // Multiple choice only: adds the indicators when the options ask for them, else removes them.
    void updateCorrectAnswerIndicators(const std::shared_ptr<ZRQuestion>& question) override;
    void updateCountdownTimer(const std::shared_ptr<ZRQuestion>& question) override;
    void updateShapeVisibility(const std::shared_ptr<ZRQuestion>& question, bool chartVisible,
                               bool correctAnswerIndicatorVisible, bool countdownTimerVisible,
                               bool hotspotAreasVisible);
    void addInitialChart(const std::shared_ptr<ZRQuestion>& question, bool resetPosition) override;
    // Makes the question's chart responses-only; without results it shows the initial results.
    void addResponsesOnly(const std::shared_ptr<ZRQuestion>& question,
                          const std::optional<ZRResults>& withResults) override;
    // The milliseconds spent drawing, 0 when nothing was drawn.
    int updateChart(const std::shared_ptr<ZRQuestion>& question, const std::optional<ZRResults>& withResults,
                    double maxValue, int startingRank);
    void updateTable(const std::shared_ptr<ZRQuestion>& question, const ZRResults& withResults, int startingRank,
                     bool showCorrect);
    // The milliseconds spent drawing, 0 when nothing was drawn.
    int updateWordCloud(const std::shared_ptr<ZRQuestion>& question, bool showInitialResults, bool reset) override;
    // Does nothing while a slide show is starting.
    void updateResultSlideChart(const std::shared_ptr<ZRQuestion>& question, const ZRResultSlideData& resultSlideData,
                                const std::optional<ZRResults>& withResults);

    void insertOrUpdateParticipantLeaderSlide(const std::shared_ptr<ZRQuestion>& question,
                                              const QString& blankImageUrl);
    // imageUrls: the team images' paths joined by kAnimalImageURLDelimiter.
    void insertOrUpdateTeamLeaderSlide(const std::shared_ptr<ZRQuestion>& question, const QString& imageUrls);
    void insertOrUpdateTeamRankingSlide(const std::shared_ptr<ZRQuestion>& question, const QString& blankImageUrl);
    void refreshParticipantLeaderSlide(const std::shared_ptr<ZRQuestion>& question, const QString& participantsJsonStr);
    void refreshTeamLeaderSlide(const std::shared_ptr<ZRQuestion>& question, const QString& teamsJsonStr);
    void refreshTeamRankingSlide(const std::shared_ptr<ZRQuestion>& question, const QString& teamsJsonStr);
    // True when the slide was built.
    bool insertJoinInfoSlide(const std::shared_ptr<ZRQuestion>& question,
                             const ZRPowerPointMacros::JoinInfoSlideTexts& texts);

    void advanceSlide(bool isForward, bool shouldEndPolling);

protected:
    explicit ZRSlideContentOperations(Services services);

    virtual bool slideShowStarting() const = 0;

private:
    struct ChartValues;

    ChartValues chartValues(const ZRQuestion& question) const;
    QString wordCloudFile(const QImage& image);
    void replaceWordCloudFile(const QString& guid, const QString& path);
    void insertOrUpdateLeaderSlide(ZRPowerPointMacros::LeaderSlideKind kind,
                                   const std::shared_ptr<ZRQuestion>& question, const QString& imageText,
                                   const QString& errorText);
    void refreshLeaderSlide(ZRPowerPointMacros::LeaderSlideKind kind, const std::shared_ptr<ZRQuestion>& question,
                            const QString& jsonText);
    void logError(const QString& message);

    Services m_services;
    std::mutex m_wordCloudFilesMutex;
    // Question identifier to the path of the word-cloud picture its slide holds.
    QHash<QString, QString> m_wordCloudFiles;
};
