/*
 * Turns a paging action and the page index stored on the slide into the page to show. Both step
 * functions first pull the stored index into the valid range, then move by one and wrap at the
 * ends; they differ in what they answer when there is no page to go to.
 */
#include "Lectern/ZRResultPaging.h"

#include <algorithm>

bool ZRResultPaging::isNavigationAction(const QString& action)
{
    return action == kLoadAction || action == kPreviousAction || action == kNextAction;
}

int ZRResultPaging::pageCount(qsizetype items, int pageSize)
{
    const qsizetype size = std::max(pageSize, 1);
    // Rounds up in integers: 11 items at 5 a page give (11 + 4) / 5 = 3.
    return static_cast<int>((std::max<qsizetype>(items, 0) + size - 1) / size);
}

int ZRResultPaging::clampedIndex(qint64 index, int pageCount)
{
    if (pageCount < 1)
        return 0;
    return static_cast<int>(std::clamp<qint64>(index, 0, pageCount - 1));
}

ZRResultPaging::ResultsStep ZRResultPaging::resultsStep(const QString& action, int pageCount, qint64 storedIndex)
{
    const int index = clampedIndex(storedIndex, pageCount);
    ResultsStep step;
    int target = 0;
    if (action == kPreviousAction) {
        step.paging = true;
        // With three pages, index 0 wraps to 2. With none the target becomes -1, which the check
        // below catches.
        target = index > 0 ? index - 1 : pageCount - 1;
    } else if (action == kNextAction) {
        step.paging = true;
        if (pageCount < 2)
            return step;
        target = index < pageCount - 1 ? index + 1 : 0;
    } else {
        step.labelIndex = index;
        return step;
    }
    // Without pages there is nothing to go back to.
    if (target < 0)
        return step;
    step.page = target;
    step.labelIndex = target;
    return step;
}

ZRResultPaging::LeaderStep ZRResultPaging::leaderStep(const QString& action, int pageCount, qint64 storedIndex)
{
    const int index = clampedIndex(storedIndex, pageCount);
    LeaderStep step;
    if (action == kPreviousAction) {
        step.paging = true;
        // Without pages the wrap gives -1, raised to 0 because a leader step always carries a
        // page.
        step.page = std::max(index > 0 ? index - 1 : pageCount - 1, 0);
    } else if (action == kNextAction) {
        step.paging = true;
        step.page = pageCount < 2 || index >= pageCount - 1 ? 0 : index + 1;
    } else {
        step.page = index;
    }
    return step;
}
