/*
 * Runs the hot spot generator on a real picture file in a temporary folder and reads back pixels
 * of the plots. The fixture saves the picture, builds a question with two participants and names a
 * plot folder that does not exist yet. Points and areas are given in image points, and the picture
 * has twice as many pixels each way, so each expected pixel is the point's coordinates doubled.
 */
#include "ChartExamples.h"
#include "ZKCharts/ZRChartColors.h"
#include "ZKCharts/ZRHotSpotPlotGenerator.h"
#include "ZKCharts/ZRHotSpotPlotPainter.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "support/RecordingLogger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Pixels are compared with this colour exactly, which works because the picture is saved as PNG, a
// lossless format.
const QColor background(90, 130, 170);

class ZRHotSpotPlotGeneratorTest : public ::testing::Test
{
protected:
    // A 800 x 600 pixel picture shown as a 400 x 300 point image, one correct rectangle.
    ZRHotSpotPlotGeneratorTest()
    {
        QImage picture(800, 600, QImage::Format_RGB32);
        picture.fill(background);
        const QString path = folder.filePath(QStringLiteral("picture.png"));
        picture.save(path);
        question.setImage({QStringLiteral("picture.png"), path, QSizeF(400, 300)});
        // In pixels this rectangle spans 100 to 300 across and 100 to 220 down. Its left edge at
        // half height is therefore pixel (100, 160), the one the outline tests read.
        question.setGroups({ZRHotSpotGroup{2, {ZRHotSpotRectangleShape(QRectF(50, 50, 100, 60), QSizeF(400, 300))}}});
        question.addResponse(response(QStringLiteral("p1"), {QPointF(100, 100)}));
        question.addResponse(response(QStringLiteral("p2"), {QPointF(300, 250), QPointF(20, 280)}));
        generator.setImagesDirectory(folder.filePath(QStringLiteral("plots")));
    }

    static ZRResponse response(const QString& participant, const QList<QPointF>& points)
    {
        ZRResponse response;
        response.participantId = participant;
        response.points = points;
        return response;
    }

    QTemporaryDir folder;
    // Members are built in the order of their declaration, so the logger must stay above the
    // generator that is constructed with it.
    RecordingLogger logger;
    ZRHotSpotPlotGenerator generator{logger};
    ZRHotSpotQuestion question;
};

TEST_F(ZRHotSpotPlotGeneratorTest, TheQuestionsResponsePointsLandAtTheirImageCoordinates)
{
    // An empty response list makes the generator use the question's own responses. The points of
    // both participants must show: (300, 250) lands on pixel (600, 500) and (20, 280) on (40,
    // 560).
    const QImage plot = generator.displayPlotImage(question, {}, false);
    ASSERT_EQ(plot.size(), QSize(800, 600));
    for (const QPoint pixel : {QPoint(200, 200), QPoint(600, 500), QPoint(40, 560)})
        EXPECT_EQ(plot.pixelColor(pixel), ZRHotSpotPlotPainter::markColor()) << pixel.x() << "," << pixel.y();
    // This is where the first point would land if it were not scaled to the picture's pixels.
    EXPECT_EQ(plot.pixelColor(100, 100), background);
    EXPECT_EQ(plot.pixelColor(400, 300), background);
}

TEST_F(ZRHotSpotPlotGeneratorTest, GivenResponsesTakeThePlaceOfTheQuestionsOwn)
{
    const QImage plot =
        generator.displayPlotImage(question, {response(QStringLiteral("x"), {QPointF(350, 50)})}, false);
    EXPECT_EQ(plot.pixelColor(700, 100), ZRHotSpotPlotPainter::markColor());
    // The first participant's point would be here if the given responses were added to the
    // question's own instead of replacing them.
    EXPECT_EQ(plot.pixelColor(200, 200), background);
}

TEST_F(ZRHotSpotPlotGeneratorTest, CorrectAreasAreOutlinedOnlyWhenAsked)
{
    const QImage hidden = generator.displayPlotImage(question, {}, false);
    const QImage shown = generator.displayPlotImage(question, {}, true);
    EXPECT_EQ(hidden.pixelColor(100, 160), background);
    EXPECT_EQ(shown.pixelColor(100, 160), ZRChartColors::correctColor());
    saveChartExample(shown, QStringLiteral("hot-spot-plot"));
}

TEST_F(ZRHotSpotPlotGeneratorTest, PlotImageWritesAPngIntoTheImagesFolderWithAreasWhenFinal)
{
    const auto live = generator.plotImage(question, {}, false);
    const auto final = generator.plotImage(question, {}, true);
    // Both results are optional paths, so they have to be checked before they are dereferenced
    // below.
    ASSERT_TRUE(live && final);
    EXPECT_EQ(QFileInfo(*final).absolutePath(), QDir(generator.imagesDirectory()).absolutePath());
    EXPECT_EQ(QImage(*live).pixelColor(100, 160), background);
    EXPECT_EQ(QImage(*final).pixelColor(100, 160), ZRChartColors::correctColor());
}

TEST_F(ZRHotSpotPlotGeneratorTest, AMissingPictureGivesNothingAndALogLine)
{
    question.image().imagePath = folder.filePath(QStringLiteral("missing.png"));
    EXPECT_TRUE(generator.displayPlotImage(question, {}, true).isNull());
    EXPECT_FALSE(generator.plotImage(question, {}, true));
    EXPECT_FALSE(logger.entries().isEmpty());
    // A failed load must end the work before the plot folder is created.
    EXPECT_FALSE(QDir(generator.imagesDirectory()).exists());
}

} // namespace
