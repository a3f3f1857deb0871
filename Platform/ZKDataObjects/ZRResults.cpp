/*
 * Holds poll result rows with their respondent total, and cuts pages out of the rows.
 */
#include "ZKDataObjects/ZRResults.h"

#include <algorithm>

ZRResults::ZRResults(QList<ZRResult> results, int totalResponses)
    : m_results(std::move(results))
    , m_totalResponses(totalResponses)
{
}

double ZRResults::maxValue() const
{
    int highest = 0;
    for (const ZRResult& row : m_results)
        highest = std::max(highest, row.count);
    return highest;
}

ZRResults ZRResults::page(int size) const
{
    // The full total is kept, so percentages on the page still refer to all respondents.
    return ZRResults(resultsForPage(0, size), m_totalResponses);
}

QList<ZRResult> ZRResults::resultsForPage(int page, int pageSize) const
{
    if (page < 0 || pageSize < 1)
        return {};
    // Widened before multiplying. Page 2 of size 5 starts at row 10; with 12 rows it returns the
    // last two.
    const qsizetype first = static_cast<qsizetype>(page) * pageSize;
    if (first >= m_results.size())
        return {};
    return m_results.mid(first, pageSize);
}
