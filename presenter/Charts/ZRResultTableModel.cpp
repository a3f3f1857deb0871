/*
 * Cuts a list of results into pages of ten and answers a Qt view's questions about the current
 * page. That page decides both the row count and, through text(), which results the rows stand
 * for, so the rows a view asks for are relative to the page. Cell texts are worked out on request
 * from the stored results, total and format. The setters and page steps only change state; an
 * attached view learns of it when reload() runs afterwards.
 */
#include "Charts/ZRResultTableModel.h"

#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKDataObjects/ZRNumberFormatters.h"

#include <QCoreApplication>
#include <QTextDocument>

#include <algorithm>

ZRResultTableModel::ZRResultTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

QString ZRResultTableModel::columnIdentifier(int column)
{
    switch (column) {
    case rankColumn:
        return QStringLiteral("rankColumn");
    case responseColumn:
        return QStringLiteral("responseColumn");
    case countColumn:
        return QStringLiteral("countColumn");
    default:
        return {};
    }
}

void ZRResultTableModel::setResults(QList<ZRResult> results, int responseCount)
{
    m_results = std::move(results);
    m_responseCount = responseCount;
}

void ZRResultTableModel::clearResults()
{
    m_results.clear();
}

int ZRResultTableModel::pageCount() const
{
    // Adding kPageSize - 1 makes the integer division round up: 23 results give 32 / 10 = 3 pages,
    // 20 give 29 / 10 = 2, and an empty list gives 0.
    return static_cast<int>((m_results.size() + kPageSize - 1) / kPageSize);
}

int ZRResultTableModel::rowsOnCurrentPage() const
{
    if (m_currentPage < pageCount())
        return kPageSize;
    // Pages before the last are full; the last one holds what remains, so page 3 of 23 results has
    // 23 - 20 = 3 rows. An empty list has 0 pages while the current page is still 1, which gives 0
    // - 0 = 0 rows. The max keeps a page past the end from giving a negative count.
    return std::max(0, static_cast<int>(m_results.size()) - (m_currentPage - 1) * kPageSize);
}

void ZRResultTableModel::fitCurrentPage()
{
    if (pageCount() < m_currentPage)
        m_currentPage = 1;
}

bool ZRResultTableModel::previousPage()
{
    if (m_currentPage < 2)
        return false;
    --m_currentPage;
    return true;
}

bool ZRResultTableModel::nextPage()
{
    if (m_currentPage >= pageCount())
        return false;
    ++m_currentPage;
    return true;
}

void ZRResultTableModel::reload()
{
    beginResetModel();
    endResetModel();
}

QString ZRResultTableModel::text(int row, const QString& columnIdentifier) const
{
    // On page 3, row 4 is index 2 * 10 + 4 = 24, shown as rank 25, so ranks run on across pages.
    const qsizetype index = static_cast<qsizetype>(m_currentPage - 1) * kPageSize + row;
    if (row < 0 || index < 0 || index >= m_results.size())
        return {};
    const ZRResult& result = m_results.at(index);
    if (columnIdentifier == QLatin1String("rankColumn"))
        return QString::number(index + 1);
    if (columnIdentifier == QLatin1String("responseColumn"))
        return result.name;
    if (columnIdentifier == QLatin1String("countColumn"))
        return valueText(result);
    return {};
}

QString ZRResultTableModel::valueText(const ZRResult& result) const
{
    if (m_valueFormat == ZRChartValueFormatType::count)
        return QString::number(result.count);
    // No responses yet: nothing to divide by, so every row reads 0 %.
    const QString value = m_responseCount == 0 ? QStringLiteral("0")
                                               : ZRNumberFormatters::sharedFormatter().string(
                                                   static_cast<double>(result.count) / m_responseCount * 100.0, 0, 1);
    // The context is spelled out because tr() would look under this class's own name. Only %1 is
    // replaced and the second percent sign stays; 3 of 8 responses come to 37.5 before formatting.
    return QCoreApplication::translate("ZRResultTableViewController", "%1%",
                                       "value followed by a percent symbol, parameter is the value")
        .arg(value);
}

QString ZRResultTableModel::countColumnTitle() const
{
    if (m_valueFormat == ZRChartValueFormatType::count)
        return QCoreApplication::translate("ZRResultTableViewController", "Count", "count header");
    return QCoreApplication::translate("ZRResultTableViewController", "Percent", "percent header");
}

int ZRResultTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no rows below them.
    return parent.isValid() ? 0 : rowsOnCurrentPage();
}

int ZRResultTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ZRResultTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const QString identifier = columnIdentifier(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), identifier);
    case Qt::ToolTipRole:
        if (index.column() == responseColumn) {
            const QString tip = text(index.row(), identifier);
            // A tool tip that looks like markup would be drawn as rich text; a response is plain text.
            return tip.isEmpty() ? QVariant() : QVariant(Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal));
        }
        return {};
    case Qt::ForegroundRole:
        return ZRNamedColors::customTextColor();
    default:
        return {};
    }
}

QVariant ZRResultTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case rankColumn:
        return QCoreApplication::translate("ZRResultTableViewController", "#", "rank header");
    case responseColumn:
        return QCoreApplication::translate("ZRResultTableViewController", "Response", "response header");
    case countColumn:
        return countColumnTitle();
    default:
        return {};
    }
}
