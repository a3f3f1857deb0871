/*
 * Produces chart pictures from a question's results, as PNG files or in memory. Each picture
 * method copies the settings once, packs its arguments into a Request, and lets paint() build a
 * model and choose the painter; the slide methods then pass the picture to writeFile(), which
 * keeps only the image and drops the answer rectangles. Because drawing works on the copy, a
 * setting changed meanwhile affects later pictures only. The settings are the only state the
 * picture methods share.
 */
#include "ZKCharts/ZRChartGenerator.h"

#include "ZKCharts/ZRChartLayout.h"
#include "ZKCharts/ZRChartPainter.h"
#include "ZKCharts/ZRImageFileWriter.h"
#include "ZKCharts/ZRPictureSize.h"
#include "ZKCharts/ZRResultsChartModel.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRQuestion.h"
#include "ZKDataObjects/ZRResults.h"

namespace {

const QString logSource = QStringLiteral("ZRChartGenerator");

} // namespace

ZRChartGenerator::ZRChartGenerator(ZRLoggerProtocol& logger)
    : m_logger(logger)
{
}

ZRChartGenerator& ZRChartGenerator::sharedGenerator()
{
    static ZRChartGenerator generator;
    return generator;
}

std::unique_lock<std::recursive_mutex> ZRChartGenerator::lock() const
{
    // The lock ends with the returned object, so the caller must keep it in a variable; a
    // discarded result would unlock at once.
    return std::unique_lock(m_mutex);
}

QString ZRChartGenerator::chartImagesDirectory() const
{
    // The accessors name their field by a pointer to member, and the shared templates hold the
    // lock around that one copy. Two calls in a row may therefore see different set-ups unless the
    // caller holds lock().
    return readSetting(&Settings::chartImagesDirectory);
}

void ZRChartGenerator::setChartImagesDirectory(const QString& directory)
{
    writeSetting(&Settings::chartImagesDirectory, directory);
}

QList<QColor> ZRChartGenerator::schemeColors() const
{
    return readSetting(&Settings::schemeColors);
}

void ZRChartGenerator::setSchemeColors(const QList<QColor>& colors)
{
    writeSetting(&Settings::schemeColors, colors);
}

QColor ZRChartGenerator::labelColor() const
{
    return readSetting(&Settings::labelColor);
}

void ZRChartGenerator::setLabelColor(const QColor& color)
{
    writeSetting(&Settings::labelColor, color);
}

bool ZRChartGenerator::chartOption() const
{
    return readSetting(&Settings::chartOption);
}

void ZRChartGenerator::setChartOption(bool option)
{
    writeSetting(&Settings::chartOption, option);
}

int ZRChartGenerator::chartLayout() const
{
    return readSetting(&Settings::chartLayout);
}

void ZRChartGenerator::setChartLayout(int layout)
{
    writeSetting(&Settings::chartLayout, layout);
}

double ZRChartGenerator::chartTopInset() const
{
    return readSetting(&Settings::chartTopInset);
}

void ZRChartGenerator::setChartTopInset(double inset)
{
    writeSetting(&Settings::chartTopInset, inset);
}

QImage ZRChartGenerator::correctAnswerImage() const
{
    return readSetting(&Settings::correctAnswerImage);
}

void ZRChartGenerator::setCorrectAnswerImage(const QImage& image)
{
    writeSetting(&Settings::correctAnswerImage, image);
}

ZRChartGenerator::Settings ZRChartGenerator::settings() const
{
    const auto held = lock();
    // The copy is made before held is released. Qt's strings, lists and images share their data
    // until changed, so this is cheap even with a large mark image.
    return m_settings;
}

std::optional<QString> ZRChartGenerator::initialChartImage(const ZRResults& results, const ZRQuestion& question,
                                                           bool bullets, bool valuesAsCount)
{
    // A maximum of 0 sets no lower limit of its own, so the bars scale to the largest count, or to
    // 1 when all counts are smaller.
    return chartImage(results, question, bullets, valuesAsCount, 0);
}

std::optional<QString> ZRChartGenerator::chartImage(const ZRResults& results, const ZRQuestion& question, bool bullets,
                                                    bool valuesAsCount, double maxValue)
{
    const Settings current = settings();
    // The values follow the order of Request's fields; the two leading flags are both bool, so
    // swapping them would compile unnoticed.
    const Request request{bullets, valuesAsCount, current.chartOption, maxValue, slideImageSize};
    return writeFile(paint(current, results, question, request, false), current.chartImagesDirectory);
}

std::optional<QString> ZRChartGenerator::resultSlideChartImage(const ZRResults& results, const ZRQuestion& question,
                                                               bool bullets, bool valuesAsCount, double maxValue,
                                                               double width, double height)
{
    const Settings current = settings();
    const Request request{bullets, valuesAsCount, current.chartOption, maxValue, pictureSizeFromPoints(width, height)};
    return writeFile(paint(current, results, question, request, false), current.chartImagesDirectory);
}

std::optional<QString> ZRChartGenerator::responsesOnlyImage(const ZRResults& results, const ZRQuestion& question,
                                                            bool valuesAsCount)
{
    const Settings current = settings();
    // The bullets flag is off and the maximum is 0, since the rows have no bars to scale. The
    // stored layout and top inset have no effect on this picture either.
    const Request request{false, valuesAsCount, current.chartOption, 0, slideImageSize};
    return writeFile(paint(current, results, question, request, true), current.chartImagesDirectory);
}

ZRChartPicture ZRChartGenerator::freestandChartImage(const ZRResults& results, const ZRQuestion& question,
                                                     bool chartOption, ZRChartValueFormatType valueFormat,
                                                     bool showCorrectAnswers, double maxValue, double width,
                                                     double height)
{
    // The cast gives null for other question types, which then get no bullet labels.
    const auto* multipleChoice = dynamic_cast<const ZRMultipleChoiceQuestion*>(&question);
    // Marks depend on the two arguments here, not on the stored chartOption. Layout, top inset,
    // colours and mark image still come from the settings.
    const Request request{multipleChoice && multipleChoice->useBulletsOnChart(),
                          valueFormat == ZRChartValueFormatType::count, chartOption && showCorrectAnswers, maxValue,
                          pictureSizeFromPoints(width, height)};
    ZRChartPicture picture = paint(settings(), results, question, request, false);
    // The failure is only logged; the caller gets the picture with its null image and has to check
    // for it.
    if (picture.image.isNull())
        m_logger.log(QStringLiteral("Unable to draw a chart of %1 x %2").arg(width).arg(height), logSource,
                     ZRLogLevel::error);
    return picture;
}

ZRChartPicture ZRChartGenerator::paint(const Settings& settings, const ZRResults& results, const ZRQuestion& question,
                                       const Request& request, bool responsesOnly)
{
    ZRChartModel model = ZRResultsChartModel::make(results, question, {settings.schemeColors, settings.labelColor},
                                                   request.bullets, request.valuesAsCount, request.maxValue);
    // Set after make(), which isn't given the mark choice or the mark image.
    model.markCorrect = request.markCorrect;
    model.correctMark = settings.correctAnswerImage;
    if (responsesOnly)
        return ZRChartPainter::paintResponsesOnly(model, request.size);
    return ZRChartPainter::paintChart(model, chartLayoutFromNumber(settings.chartLayout), settings.chartTopInset,
                                      request.size);
}

std::optional<QString> ZRChartGenerator::writeFile(const ZRChartPicture& picture, const QString& directory) const
{
    // A failed write is logged with the directory, and the empty result is passed on to the
    // caller.
    auto path = ZRImageFileWriter::writePng(picture.image, directory);
    if (!path)
        m_logger.log(QStringLiteral("Unable to write a chart image into \"%1\"").arg(directory), logSource,
                     ZRLogLevel::error);
    return path;
}
