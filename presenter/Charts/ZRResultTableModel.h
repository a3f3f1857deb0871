#pragma once

#include "ZKDataObjects/ZRChartValueFormatType.h"
#include "ZKDataObjects/ZRResult.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// The rows of one page of a question's results, ten a page: rank over the whole list, response
// text (also its tool tip) and the count or percentage. Pages count from 1.
class ZRResultTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kPageSize = 10;
    enum Column { rankColumn = 0, responseColumn = 1, countColumn = 2 };

    explicit ZRResultTableModel(QObject* parent = nullptr);

    // The column's identifier: "rankColumn", "responseColumn" or "countColumn".
    static QString columnIdentifier(int column);

    const QList<ZRResult>& results() const { return m_results; }
    int responseCount() const { return m_responseCount; }
    void setResults(QList<ZRResult> results, int responseCount);
    // Empties the rows; the response count stays.
    void clearResults();

    ZRChartValueFormatType valueFormat() const { return m_valueFormat; }
    void setValueFormat(ZRChartValueFormatType format) { m_valueFormat = format; }

    int currentPage() const { return m_currentPage; }
    // ⌈rows / 10⌉; 0 without rows.
    int pageCount() const;
    int rowsOnCurrentPage() const;
    // More rows than one page holds.
    bool pagingEnabled() const { return m_results.size() > kPageSize; }
    // Back to page 1 when the current page is past the last one.
    void fitCurrentPage();
    // Each answers whether the page changed.
    bool previousPage();
    bool nextPage();
    // Redraws every view of the model.
    void reload();

    // The cell's text for an index on the current page; empty past the rows.
    QString text(int row, const QString& columnIdentifier) const;
    QString countColumnTitle() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString valueText(const ZRResult& result) const;

    QList<ZRResult> m_results;
    int m_responseCount = 0;
    int m_currentPage = 1;
    ZRChartValueFormatType m_valueFormat = ZRChartValueFormatType::percent;
};
