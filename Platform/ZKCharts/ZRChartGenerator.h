#pragma once

#include "ZKCharts/ZRChartPicture.h"
#include "ZKDataObjects/ZRChartValueFormatType.h"
#include "ZKDataObjects/ZRLogger.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <mutex>
#include <optional>

class ZRQuestion;
class ZRResults;

// Chart pictures of a question's results: bar, pie and doughnut charts and responses-only
// lists (see ZRResultsChartModel for labels and colours, ZRChartPainter for the look). The
// slide pictures are written as PNG files into chartImagesDirectory and give back the path, or
// none when nothing could be written; the presenter's picture comes back in memory.
//
// Threads: the generator is shared and used from several threads. Every member is safe on its
// own. The set-up of chartOption, chartLayout and chartTopInset belongs to the next picture
// request, so a caller that sets them and then asks for a picture holds lock() across both,
// which keeps other threads' set-ups and requests out until it lets go:
//
//     ZRChartGenerator& generator = ZRChartGenerator::sharedGenerator();
//     const auto lock = generator.lock();
//     generator.setChartLayout(2);
//     const auto path = generator.chartImage(...);
//
// lock() is recursive, so the members may be called while it is held. A request copies the
// settings under the lock and draws from the copy, so requests of callers that do not hold
// lock() draw in parallel.
class ZRChartGenerator
{
public:
    // Size of the slide pictures that take no size.
    static constexpr QSize slideImageSize{2048, 1024};

    explicit ZRChartGenerator(ZRLoggerProtocol& logger = ZRLogger::sharedLogger());
    ZRChartGenerator(const ZRChartGenerator&) = delete;
    ZRChartGenerator& operator=(const ZRChartGenerator&) = delete;

    static ZRChartGenerator& sharedGenerator();

    [[nodiscard]] std::unique_lock<std::recursive_mutex> lock() const;

    QString chartImagesDirectory() const;
    void setChartImagesDirectory(const QString& directory);
    // The theme's chart colours, used in turn by SCHEME charts.
    QList<QColor> schemeColors() const;
    void setSchemeColors(const QList<QColor>& colors);
    // Text colour of every chart but DEFINED ones (those use the question's label colour).
    QColor labelColor() const;
    void setLabelColor(const QColor& color);
    // When set, the slide pictures mark correct answers with correctAnswerImage.
    bool chartOption() const;
    void setChartOption(bool option);
    // 0 vertical bars, 2 pie, 3 the presenter's pie (legend in columns below), 4 doughnut,
    // 5 horizontal bars; any other number draws vertical bars.
    int chartLayout() const;
    void setChartLayout(int layout);
    // Pixels left free above the chart.
    double chartTopInset() const;
    void setChartTopInset(double inset);
    // The mark beside correct answers; a drawn check mark while it is null.
    QImage correctAnswerImage() const;
    void setCorrectAnswerImage(const QImage& image);

    // valuesAsCount: values read as counts, otherwise as percentages. maxValue: bars scale to at
    // least this count, so that live pictures keep their scale. bullets: multiple-choice answers
    // are labelled by their bullet.
    std::optional<QString> initialChartImage(const ZRResults& results, const ZRQuestion& question, bool bullets,
                                             bool valuesAsCount);
    std::optional<QString> chartImage(const ZRResults& results, const ZRQuestion& question, bool bullets,
                                      bool valuesAsCount, double maxValue);
    std::optional<QString> resultSlideChartImage(const ZRResults& results, const ZRQuestion& question, bool bullets,
                                                 bool valuesAsCount, double maxValue, double width, double height);
    // The results as rows of label and value, without a chart.
    std::optional<QString> responsesOnlyImage(const ZRResults& results, const ZRQuestion& question, bool valuesAsCount);
    // The presenter's picture, with one rectangle per answer (its bar, or its legend column in a
    // pie) in the picture's coordinates. chartOption and showCorrectAnswers together mark the
    // correct answers; multiple-choice answers are labelled by their bullet when the question
    // says so (useBulletsOnChart).
    ZRChartPicture freestandChartImage(const ZRResults& results, const ZRQuestion& question, bool chartOption,
                                       ZRChartValueFormatType valueFormat, bool showCorrectAnswers, double maxValue,
                                       double width, double height);

private:
    struct Settings {
        QString chartImagesDirectory;
        QList<QColor> schemeColors;
        QColor labelColor = Qt::black;
        bool chartOption = false;
        int chartLayout = 0;
        double chartTopInset = 0;
        QImage correctAnswerImage;
    };
    struct Request {
        bool bullets = false;
        bool valuesAsCount = false;
        bool markCorrect = false;
        double maxValue = 0;
        QSize size;
    };

    Settings settings() const;
    template <typename Value>
    Value readSetting(Value Settings::*field) const
    {
        const auto held = lock();
        return m_settings.*field;
    }
    template <typename Value>
    void writeSetting(Value Settings::*field, const Value& value)
    {
        const auto held = lock();
        m_settings.*field = value;
    }
    static ZRChartPicture paint(const Settings& settings, const ZRResults& results, const ZRQuestion& question,
                                const Request& request, bool responsesOnly);
    std::optional<QString> writeFile(const ZRChartPicture& picture, const QString& directory) const;

    ZRLoggerProtocol& m_logger;
    mutable std::recursive_mutex m_mutex;
    Settings m_settings;
};
