#include "ZRWordCloudLayout.h"

#include "ZRChartText.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <vector>

namespace {

// Coarse occupancy of the picture with a summed-area table, so that testing a rectangle is
// constant time. Cells touched by a placed word count as taken.
class Occupancy {
public:
    Occupancy(QSize size, qreal cell)
        : m_cell(cell), m_columns(static_cast<int>(std::ceil(size.width() / cell))),
          m_rows(static_cast<int>(std::ceil(size.height() / cell))),
          m_taken(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows), 0),
          m_sums(static_cast<std::size_t>(m_columns + 1) * static_cast<std::size_t>(m_rows + 1), 0)
    {
    }

    bool isFree(const QRectF& rect) const
    {
        const auto [left, top, right, bottom] = cells(rect);
        return sum(right, bottom) - sum(left, bottom) - sum(right, top) + sum(left, top) == 0;
    }

    void take(const QRectF& rect)
    {
        const auto [left, top, right, bottom] = cells(rect);
        for (int row = top; row < bottom; ++row)
            for (int column = left; column < right; ++column)
                m_taken[index(column, row)] = 1;
        for (int row = top; row < m_rows; ++row) {
            int rowSum = 0;
            for (int column = 0; column < m_columns; ++column) {
                rowSum += m_taken[index(column, row)];
                m_sums[sumIndex(column + 1, row + 1)] = m_sums[sumIndex(column + 1, row)] + rowSum;
            }
        }
    }

private:
    struct CellRange {
        int left, top, right, bottom;
    };

    CellRange cells(const QRectF& rect) const
    {
        return {std::clamp(static_cast<int>(std::floor(rect.left() / m_cell)), 0, m_columns),
                std::clamp(static_cast<int>(std::floor(rect.top() / m_cell)), 0, m_rows),
                std::clamp(static_cast<int>(std::ceil(rect.right() / m_cell)), 0, m_columns),
                std::clamp(static_cast<int>(std::ceil(rect.bottom() / m_cell)), 0, m_rows)};
    }
    std::size_t index(int column, int row) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(column);
    }
    std::size_t sumIndex(int column, int row) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns + 1)
            + static_cast<std::size_t>(column);
    }
    int sum(int column, int row) const { return m_sums[sumIndex(column, row)]; }

    qreal m_cell;
    int m_columns;
    int m_rows;
    std::vector<std::uint8_t> m_taken;
    std::vector<int> m_sums;
};

std::optional<QPointF> findPlace(const Occupancy& occupancy, const QRectF& canvas, QSizeF box, qreal step)
{
    const QPointF center = canvas.center();
    const qreal aspect = canvas.width() / std::max(canvas.height(), 1.0);
    const qreal growth = step / (2 * std::numbers::pi); // one turn moves out by one step
    const qreal limit = std::hypot(canvas.width(), canvas.height()) / 2;
    for (qreal angle = 0, radius = 0; radius <= limit;) {
        const QPointF point(center.x() + radius * std::cos(angle) * aspect, center.y() + radius * std::sin(angle));
        const QRectF rect(point.x() - box.width() / 2, point.y() - box.height() / 2, box.width(), box.height());
        if (canvas.contains(rect) && occupancy.isFree(rect))
            return rect.topLeft();
        angle += std::clamp(step / std::max(radius * aspect, step), 0.02, 0.6);
        radius = growth * angle;
    }
    return std::nullopt;
}

} // namespace

QList<ZRPlacedWord> ZRWordCloudLayout::place(const QList<ZRWordCloudWord>& words, QSize size)
{
    QList<ZRPlacedWord> placed;
    if (size.isEmpty())
        return placed;
    std::vector<ZRWordCloudWord> candidates;
    for (const ZRWordCloudWord& word : words) {
        const QString text = ZRChartText::plainText(word.text);
        if (!text.isEmpty() && word.count > 0)
            candidates.push_back({text, word.count});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ZRWordCloudWord& a, const ZRWordCloudWord& b) { return a.count > b.count; });
    if (static_cast<qsizetype>(candidates.size()) > maxWords)
        candidates.resize(static_cast<std::size_t>(maxWords));
    if (candidates.empty())
        return placed;

    const qreal shortSide = std::min(size.width(), size.height());
    const QRectF canvas = QRectF(0, 0, size.width(), size.height()).adjusted(shortSide * 0.02, shortSide * 0.02,
                                                                              -shortSide * 0.02, -shortSide * 0.02);
    const qreal cell = std::max(2.0, shortSide / 240);
    Occupancy occupancy(size, cell);
    const qreal largest = shortSide * 0.2;
    const qreal smallest = std::max(10.0, shortSide * 0.028);
    const double most = candidates.front().count;
    const double least = candidates.back().count;

    // Sizes grow with the count; all shrink together when the words would cover more than
    // half of the picture, so that most of them find a place.
    std::vector<qreal> sizes;
    qreal coveredArea = 0;
    for (const ZRWordCloudWord& word : candidates) {
        const double share = most > least ? (word.count - least) / (most - least) : 1.0;
        sizes.push_back(smallest + (largest - smallest) * share);
        const QRectF ink = QFontMetricsF(ZRChartText::font(sizes.back(), true)).tightBoundingRect(word.text);
        coveredArea += (ink.width() + sizes.back() * 0.16) * (ink.height() + sizes.back() * 0.16);
    }
    const qreal shrink = std::min(1.0, std::sqrt(canvas.width() * canvas.height() * 0.5 / coveredArea));

    qreal ceiling = largest;
    int failuresInARow = 0;
    for (std::size_t index = 0; index < candidates.size() && failuresInARow < 10; ++index) {
        const ZRWordCloudWord& word = candidates[index];
        qreal pixels = std::min(ceiling, std::max(smallest, sizes[index] * shrink));
        bool wasPlaced = false;
        while (pixels >= smallest && !wasPlaced) {
            const QFontMetricsF metrics(ZRChartText::font(pixels, true));
            QString text = word.text;
            QRectF ink = metrics.tightBoundingRect(text);
            if (ink.width() > canvas.width()) {
                if (pixels > smallest) {
                    pixels = std::max(smallest, pixels * canvas.width() / ink.width() * 0.95);
                    continue;
                }
                text = metrics.elidedText(text, Qt::ElideRight, canvas.width() * 0.95);
                ink = metrics.tightBoundingRect(text);
            }
            const qreal padding = std::max(1.0, pixels * 0.08);
            const QSizeF box(ink.width() + 2 * padding, ink.height() + 2 * padding);
            if (const auto topLeft = findPlace(occupancy, canvas, box, std::max(cell, box.height() * 0.25))) {
                occupancy.take(QRectF(*topLeft, box));
                const QRectF inkRect(topLeft->x() + padding, topLeft->y() + padding, ink.width(), ink.height());
                placed.append({text, word.count, pixels, inkRect.topLeft() - ink.topLeft(), inkRect});
                ceiling = pixels;
                wasPlaced = true;
            } else {
                pixels = pixels > smallest ? std::max(smallest, pixels * 0.8) : 0;
            }
        }
        failuresInARow = wasPlaced ? 0 : failuresInARow + 1;
    }
    return placed;
}
