#pragma once

#include <QColor>
#include <QImage>
#include <QList>

#include <mutex>

class ZRQuestion;
class ZRResults;

// Word-cloud pictures of a question's results: one word per result row, sized by its count
// and placed without overlap (ZRWordCloudLayout), on a transparent background. A SCHEME
// question takes the scheme colours; any other (and one forcing its defined colours) its
// word-cloud colours, then its defined colours, then a default palette, whichever is first
// not empty.
//
// Threads: shared and used from several threads; every member locks the generator for as
// long as it reads or writes the scheme colours, and pictures are drawn outside the lock.
class ZRWordCloudGenerator
{
public:
    ZRWordCloudGenerator() = default;
    ZRWordCloudGenerator(const ZRWordCloudGenerator&) = delete;
    ZRWordCloudGenerator& operator=(const ZRWordCloudGenerator&) = delete;

    static ZRWordCloudGenerator& sharedGenerator();

    QList<QColor> schemeColors() const;
    void setSchemeColors(const QList<QColor>& colors);

    // A null image for a size that is not positive.
    QImage wordCloudImage(const ZRResults& results, const ZRQuestion& question, double width, double height) const;

private:
    mutable std::mutex m_mutex;
    QList<QColor> m_schemeColors;
};
