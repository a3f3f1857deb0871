#include "ZKCharts/ZRWordCloudLayout.h"

#include "ZKCharts/ZRChartText.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// The part of the picture words are placed in, and the size of the cells both the occupancy and
// the candidate centres are counted in.
QRectF canvasOf(QSize size)
{
    const qreal shortSide = std::min(size.width(), size.height());
    return QRectF(0, 0, size.width(), size.height())
        .adjusted(shortSide * 0.02, shortSide * 0.02, -shortSide * 0.02, -shortSide * 0.02);
}

qreal cellOf(QSize size)
{
    return std::max(2.0, std::min(size.width(), size.height()) / 160.0);
}

// A rectangle of occupancy cells: columns left to right and rows top to bottom, the far ends excluded.
struct CellRange {
    int left, top, right, bottom;
};

// Coarse occupancy of the picture with a summed-area table, so that testing a rectangle is
// constant time. Cells touched by a placed word count as taken. Rectangles and points lie inside
// the picture, so their cells need no clamping.
class Occupancy
{
public:
    Occupancy(QSize size, qreal cell)
        : m_cell(cell)
        , m_columns(static_cast<int>(std::ceil(size.width() / cell)))
        , m_rows(static_cast<int>(std::ceil(size.height() / cell)))
        , m_taken(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows), 0)
        , m_sums(static_cast<std::size_t>(m_columns + 1) * static_cast<std::size_t>(m_rows + 1), 0)
    {
    }

    bool isFree(const QRectF& rect) const { return isFree(cells(rect)); }
    bool isFree(const CellRange& range) const
    {
        return sum(range.right, range.bottom) - sum(range.left, range.bottom) - sum(range.right, range.top)
            + sum(range.left, range.top)
            == 0;
    }

    bool isTaken(int column, int row) const { return m_taken[index(column, row)] != 0; }

    // Sums left of the rectangle and above it stay as they are. The rows it covers are summed
    // again from its left edge on; each row below it grows by what the rectangle's last row grew.
    void take(const QRectF& rect)
    {
        const auto [left, top, right, bottom] = cells(rect);
        const std::size_t width = static_cast<std::size_t>(m_columns - left);
        m_growth.assign(m_sums.begin() + static_cast<std::ptrdiff_t>(sumIndex(left + 1, bottom)),
                        m_sums.begin() + static_cast<std::ptrdiff_t>(sumIndex(m_columns, bottom)) + 1);
        for (int row = top; row < bottom; ++row) {
            for (int column = left; column < right; ++column)
                m_taken[index(column, row)] = 1;
            int rowSum = sum(left, row + 1) - sum(left, row);
            for (int column = left; column < m_columns; ++column) {
                rowSum += m_taken[index(column, row)];
                m_sums[sumIndex(column + 1, row + 1)] = m_sums[sumIndex(column + 1, row)] + rowSum;
            }
        }
        const int* last = &m_sums[sumIndex(left + 1, bottom)];
        for (std::size_t column = 0; column < width; ++column)
            m_growth[column] = last[column] - m_growth[column];
        for (int row = bottom + 1; row <= m_rows; ++row) {
            int* sums = &m_sums[sumIndex(left + 1, row)];
            for (std::size_t column = 0; column < width; ++column)
                sums[column] += m_growth[column];
        }
    }

private:
    CellRange cells(const QRectF& rect) const
    {
        return {static_cast<int>(rect.left() / m_cell), static_cast<int>(rect.top() / m_cell),
                static_cast<int>(std::ceil(rect.right() / m_cell)), static_cast<int>(std::ceil(rect.bottom() / m_cell))};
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
    // Scratch of take(): the growth of each sum right of the rectangle in its last row.
    std::vector<int> m_growth;
};

// Candidate centres for words: points of a grid over the canvas, nearest to its centre first
// (distance measured on an ellipse of the canvas's proportions, so that the cloud grows into
// the picture's shape). A coarser grid, for larger words, is taken from the finest one. The grid
// depends on the picture's size alone, so the one of the size laid out last is kept for the next
// layout, on whichever thread it runs.
class CandidateGrid
{
public:
    // A centre: its grid column and row, and the occupancy cell it lies in.
    struct Candidate {
        int column, row;
        int cellColumn, cellRow;
    };

    explicit CandidateGrid(QSize size)
        : m_size(size)
        , m_canvas(canvasOf(size))
        , m_cell(cellOf(size))
    {
        while (x(m_columns) < m_canvas.right())
            ++m_columns;
        while (y(m_rows) < m_canvas.bottom())
            ++m_rows;
        const QPointF center = m_canvas.center();
        const qreal aspect = m_canvas.width() / std::max(m_canvas.height(), 1.0);
        struct Point {
            int column, row;
            qreal distance;
        };
        std::vector<Point> points;
        points.reserve(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows));
        for (int row = 0; row < m_rows; ++row)
            for (int column = 0; column < m_columns; ++column) {
                const qreal dx = (x(column) - center.x()) / aspect;
                const qreal dy = y(row) - center.y();
                points.push_back({column, row, dx * dx + dy * dy});
            }
        std::stable_sort(points.begin(), points.end(),
                         [](const Point& a, const Point& b) { return a.distance < b.distance; });
        m_finest.reserve(points.size());
        for (const Point& point : points)
            m_finest.push_back({point.column, point.row, static_cast<int>(x(point.column) / m_cell),
                                static_cast<int>(y(point.row) / m_cell)});
    }

    static std::shared_ptr<CandidateGrid> of(QSize size)
    {
        static std::mutex mutex;
        static std::shared_ptr<CandidateGrid> last;
        {
            const std::lock_guard held(mutex);
            if (last && last->m_size == size)
                return last;
        }
        auto grid = std::make_shared<CandidateGrid>(size);
        const std::lock_guard held(mutex);
        last = grid;
        return grid;
    }

    // The points every stride cells, in order from the centre.
    const std::vector<Candidate>& withStride(int stride)
    {
        if (stride == 1)
            return m_finest;
        const std::lock_guard held(m_mutex);
        auto [entry, added] = m_byStride.try_emplace(stride);
        if (added)
            for (const Candidate& point : m_finest)
                if (point.column % stride == 0 && point.row % stride == 0)
                    entry->second.push_back(point);
        return entry->second;
    }

    qreal x(int column) const { return m_canvas.left() + (column + 0.5) * m_cell; }
    qreal y(int row) const { return m_canvas.top() + (row + 0.5) * m_cell; }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    qreal cell() const { return m_cell; }

private:
    QSize m_size;
    QRectF m_canvas;
    qreal m_cell;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<Candidate> m_finest;
    std::mutex m_mutex;
    // Entries are added and never changed or removed, so a list handed out stays valid.
    std::map<int, std::vector<Candidate>> m_byStride;
};

// The candidates of one layout: those whose cell got taken are dropped as they are met, since
// they can never hold a word again.
class Positions
{
public:
    explicit Positions(QSize size)
        : m_grid(CandidateGrid::of(size))
    {
    }

    // The candidates every stride cells, from start on.
    struct Candidates {
        std::vector<CandidateGrid::Candidate> points;
        std::size_t start = 0;
    };

    Candidates& withStride(int stride)
    {
        auto [entry, added] = m_byStride.try_emplace(stride);
        if (added)
            entry->second.points = m_grid->withStride(stride);
        return entry->second;
    }

    const CandidateGrid& grid() const { return *m_grid; }

private:
    std::shared_ptr<CandidateGrid> m_grid;
    std::map<int, Candidates> m_byStride;
};

// Along one axis, for a box centred on each grid column (or row): where the box starts, the
// occupancy cells it reaches, and whether the centre lies within lowest to highest.
struct Reach {
    qreal start;
    int firstCell, endCell;
    bool inside;
};

template <typename Centre>
std::vector<Reach> reaches(int count, const Centre& centre, qreal extent, qreal lowest, qreal highest, qreal cell)
{
    std::vector<Reach> result;
    result.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        const qreal position = centre(index);
        const qreal start = position - extent / 2;
        result.push_back({start, static_cast<int>(start / cell), static_cast<int>(std::ceil((start + extent) / cell)),
                          !(position < lowest || position > highest)});
    }
    return result;
}

// The top-left corner of the free place for box nearest to the centre of canvas, or none.
std::optional<QPointF> findPlace(const Occupancy& occupancy, const QRectF& canvas, QSizeF box, Positions& positions)
{
    const QRectF centers = canvas.adjusted(box.width() / 2, box.height() / 2, -box.width() / 2, -box.height() / 2);
    if (centers.width() < 0 || centers.height() < 0)
        return std::nullopt;
    const CandidateGrid& grid = positions.grid();
    const std::vector<Reach> across = reaches(
        grid.columns(), [&grid](int column) { return grid.x(column); }, box.width(), centers.left(), centers.right(),
        grid.cell());
    const std::vector<Reach> down = reaches(
        grid.rows(), [&grid](int row) { return grid.y(row); }, box.height(), centers.top(), centers.bottom(),
        grid.cell());
    const int stride = std::max(1, static_cast<int>(box.height() * 0.4 / grid.cell()));
    Positions::Candidates& candidates = positions.withStride(stride);
    auto& points = candidates.points;
    std::optional<QPointF> found;
    std::size_t kept = candidates.start;
    std::size_t index = candidates.start;
    for (; index < points.size() && !found; ++index) {
        const CandidateGrid::Candidate candidate = points[index];
        if (occupancy.isTaken(candidate.cellColumn, candidate.cellRow))
            continue;
        points[kept++] = candidate;
        const Reach& horizontal = across[static_cast<std::size_t>(candidate.column)];
        const Reach& vertical = down[static_cast<std::size_t>(candidate.row)];
        if (!horizontal.inside || !vertical.inside)
            continue;
        if (occupancy.isFree(CellRange{horizontal.firstCell, vertical.firstCell, horizontal.endCell, vertical.endCell}))
            found = QPointF(horizontal.start, vertical.start);
    }
    // The points kept move up to where the search stopped; the dropped ones fall off the front.
    const auto begin = points.begin() + static_cast<std::ptrdiff_t>(candidates.start);
    std::move_backward(begin, points.begin() + static_cast<std::ptrdiff_t>(kept),
                       points.begin() + static_cast<std::ptrdiff_t>(index));
    candidates.start = index - (kept - candidates.start);
    if (found)
        return found;
    // A box as wide or as high as the canvas may only fit on its centre line.
    const QRectF rect(centers.center().x() - box.width() / 2, centers.center().y() - box.height() / 2, box.width(),
                      box.height());
    if (occupancy.isFree(rect))
        return rect.topLeft();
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
    const QRectF canvas = canvasOf(size);
    Occupancy occupancy(size, cellOf(size));
    Positions positions(size);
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
            if (const auto topLeft = findPlace(occupancy, canvas, box, positions)) {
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
