#pragma once

#include "ZKDataObjects/ZRResult.h"

#include <QList>

// The results of one poll: rows in display order and the number of respondents the percentages refer to.
// A value type: copies share nothing mutable, so a copy may be drawn on another thread.
class ZRResults
{
public:
    ZRResults() = default;
    ZRResults(QList<ZRResult> results, int totalResponses);

    const QList<ZRResult>& results() const { return m_results; }
    void setResults(QList<ZRResult> results) { m_results = std::move(results); }
    int totalResponses() const { return m_totalResponses; }
    void setTotalResponses(int totalResponses) { m_totalResponses = totalResponses; }

    int rowCount() const { return static_cast<int>(m_results.size()); }
    // The highest count of a row; 0 without rows.
    double maxValue() const;
    // The first page: at most size rows (none for a size below 1), with the same total.
    ZRResults page(int size) const;
    // The rows of page number page (from 0) at pageSize rows a page; empty past the end or for bad arguments.
    QList<ZRResult> resultsForPage(int page, int pageSize) const;

    friend bool operator==(const ZRResults&, const ZRResults&) = default;

private:
    QList<ZRResult> m_results;
    int m_totalResponses = 0;
};
