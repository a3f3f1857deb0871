/*
 * Loads a question's picture, converts response points and correct rectangles into its pixels and
 * has ZRHotSpotPlotPainter draw them. plotImage builds on displayPlotImage and then saves the
 * result as a PNG in the images folder. The folder is the only state that changes after
 * construction, and the mutex guards it alone. Failures are logged and returned as a null image or
 * an empty optional.
 */
#include "ZKCharts/ZRHotSpotPlotGenerator.h"

#include "ZKCharts/ZRHotSpotPlotPainter.h"
#include "ZKCharts/ZRImageFileWriter.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"

namespace {

const QString logSource = QStringLiteral("ZRHotSpotPlotGenerator");

// Factors from size to the picture's pixels; 1 where size has no extent.
QPointF scaleTo(const QImage& picture, const QSizeF& size)
{
    // A 800 by 600 picture with a size of 400 by 300 gives factors of 2 and 2, so the point (10,
    // 20) lands on pixel (20, 40). The axes are scaled separately, and the check avoids a division
    // by zero.
    return {size.width() > 0 ? picture.width() / size.width() : 1.0,
            size.height() > 0 ? picture.height() / size.height() : 1.0};
}

} // namespace

ZRHotSpotPlotGenerator::ZRHotSpotPlotGenerator(ZRLoggerProtocol& logger)
    : m_logger(logger)
{
}

ZRHotSpotPlotGenerator& ZRHotSpotPlotGenerator::sharedGenerator()
{
    // Created on the first call, which C++ makes safe when several threads arrive together; it
    // logs to the shared logger.
    static ZRHotSpotPlotGenerator generator;
    return generator;
}

QString ZRHotSpotPlotGenerator::imagesDirectory() const
{
    // Returns a copy made under the lock, so the caller's string is unaffected by a later
    // setImagesDirectory.
    const std::lock_guard held(m_mutex);
    return m_imagesDirectory;
}

void ZRHotSpotPlotGenerator::setImagesDirectory(const QString& directory)
{
    const std::lock_guard held(m_mutex);
    m_imagesDirectory = directory;
}

std::optional<QString> ZRHotSpotPlotGenerator::plotImage(const ZRHotSpotQuestion& question,
                                                         const QList<ZRResponse>& responses, bool final) const
{
    const QImage plot = displayPlotImage(question, responses, final);
    if (plot.isNull())
        return std::nullopt;
    // Read once through the locking getter, so the write and the error message name the same
    // folder even if another thread changes it meanwhile. The mutex is not recursive: plotImage
    // must not hold it here.
    const QString directory = imagesDirectory();
    auto path = ZRImageFileWriter::writePng(plot, directory);
    if (!path)
        m_logger.log(QStringLiteral("Unable to write a hot-spot plot into \"%1\"").arg(directory), logSource,
                     ZRLogLevel::error);
    return path;
}

QImage ZRHotSpotPlotGenerator::displayPlotImage(const ZRHotSpotQuestion& question, const QList<ZRResponse>& responses,
                                                bool showCorrectAreas) const
{
    const QImage picture(question.image().imagePath);
    if (picture.isNull()) {
        m_logger.log(QStringLiteral("Unable to read the hot-spot picture \"%1\"").arg(question.image().imagePath),
                     logSource, ZRLogLevel::error);
        return {};
    }
    const QPointF pointScale = scaleTo(picture, question.image().imageSize);
    QList<QPointF> points;
    // An empty list means the question's own responses, so a caller cannot ask for a plot without
    // marks by passing no responses.
    for (const ZRResponse& response : responses.isEmpty() ? question.responses().values() : responses)
        for (const QPointF& point : response.points)
            points.append(QPointF(point.x() * pointScale.x(), point.y() * pointScale.y()));
    // Areas are gathered whether or not they are to be shown; the painter decides by
    // showCorrectAreas. A shape without an image rectangle is skipped.
    QList<QRectF> areas;
    for (const ZRHotSpotGroup& group : question.groups())
        for (const ZRHotSpotRectangleShape& shape : group.shapes)
            if (const auto rect = shape.imageRect()) {
                // A shape size with either side at zero or below counts as missing, and the
                // question's own scale is used instead.
                const QPointF scale = shape.imageSize().isEmpty() ? pointScale : scaleTo(picture, shape.imageSize());
                areas.append(QRectF(rect->x() * scale.x(), rect->y() * scale.y(), rect->width() * scale.x(),
                                    rect->height() * scale.y()));
            }
    return ZRHotSpotPlotPainter::paint(picture, points, areas, showCorrectAreas);
}
