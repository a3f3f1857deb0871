#pragma once

#include <QString>

#include <optional>

// The page arithmetic of the slide show's result navigation: which page an action goes to
// from the index stored on the slide. A page size below 1 counts as 1, and a stored index
// outside the pages is taken as the nearest page.
class ZRResultPaging
{
public:
    static inline const QString kLoadAction = QStringLiteral("ZRResultNavigationLoadAction");
    static inline const QString kPreviousAction = QStringLiteral("ZRPreviousAction");
    static inline const QString kNextAction = QStringLiteral("ZRNextAction");

    static bool isNavigationAction(const QString& action);
    // ⌈items / pageSize⌉; no items give no pages.
    static int pageCount(qsizetype items, int pageSize);
    // The index within 0...pageCount − 1; 0 without pages.
    static int clampedIndex(qint64 index, int pageCount);

    // Results of a question. page: the page to draw, none when nothing is redrawn; labelIndex:
    // the page the label names; paging: the action pages (previous and next do, loading does not).
    struct ResultsStep {
        std::optional<int> page;
        int labelIndex = 0;
        bool paging = false;
    };
    // Previous and next wrap around; next with fewer than two pages redraws nothing.
    static ResultsStep resultsStep(const QString& action, int pageCount, qint64 storedIndex);

    // Rows of a leader slide: the page to store (every action stores one) and whether it pages.
    struct LeaderStep {
        int page = 0;
        bool paging = false;
    };
    static LeaderStep leaderStep(const QString& action, int pageCount, qint64 storedIndex);
};
