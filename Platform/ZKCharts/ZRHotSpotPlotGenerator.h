#pragma once

#include "ZKDataObjects/ZRLogger.h"
#include "ZKDataObjects/ZRResponse.h"

#include <QImage>
#include <QList>
#include <QString>

#include <mutex>
#include <optional>

class ZRHotSpotQuestion;

// Hot-spot plots: the question's picture (read from its image path) with a mark at every point
// of the responses and, when asked, its correct rectangles outlined (ZRHotSpotPlotPainter).
// Response points and rectangles are in the coordinates of the question's image size (a
// rectangle in those of its own image size, when it has one) and are scaled to the picture's
// pixels. The responses given, or the question's own responses when none are given.
//
// Threads: shared and used from several threads; every member locks the generator for as
// long as it reads or writes the folder, and plots are drawn outside the lock.
class ZRHotSpotPlotGenerator
{
public:
    explicit ZRHotSpotPlotGenerator(ZRLoggerProtocol& logger = ZRLogger::sharedLogger());
    ZRHotSpotPlotGenerator(const ZRHotSpotPlotGenerator&) = delete;
    ZRHotSpotPlotGenerator& operator=(const ZRHotSpotPlotGenerator&) = delete;

    static ZRHotSpotPlotGenerator& sharedGenerator();

    // Where plotImage writes its PNG files.
    QString imagesDirectory() const;
    void setImagesDirectory(const QString& directory);

    // Writes the plot; final results also show the correct areas. The path, or none when the
    // picture could not be read or the file not written.
    std::optional<QString> plotImage(const ZRHotSpotQuestion& question, const QList<ZRResponse>& responses,
                                     bool final) const;
    // The plot in memory; a null image when the picture could not be read.
    QImage displayPlotImage(const ZRHotSpotQuestion& question, const QList<ZRResponse>& responses,
                            bool showCorrectAreas) const;

private:
    ZRLoggerProtocol& m_logger;
    mutable std::mutex m_mutex;
    QString m_imagesDirectory;
};
