/*
 * Collects what the correct-answer views and controls report, so that tests can compare it
 * afterwards. One object implements all their delegate interfaces and can be handed to any of
 * them. Reports with values are appended to lists in the order they arrive, and those without are
 * only counted; nothing is reset between reports. QObject comes first among the bases because moc
 * requires it.
 */
#pragma once

#include "Correct Answers/ZRCorrectAnswerControlsDelegate.h"
#include "Correct Answers/ZRHotspotCorrectAnswerControlsDelegate.h"
#include "Correct Answers/ZRHotspotCorrectAnswerViewControllerDelegate.h"
#include "Correct Answers/ZRKeywordCorrectAnswerControlsViewControllerDelegate.h"
#include "Correct Answers/ZRMultipleChoiceCorrectAnswerViewControllerDelegate.h"
#include "Correct Answers/ZRNumericResponseCorrectAnswerControlsDelegate.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <ostream>

// One numeric report of an editor.
struct NumericReport {
    // Equal to maxValue when the report is of a single exact value.
    double minValue = 0;
    double maxValue = 0;
    bool noAnswer = false;
    int scoringMethod = 0;

    // Compares member by member, with exact equality for the doubles. Test values such as 2.5 have
    // an exact binary form.
    friend bool operator==(const NumericReport&, const NumericReport&) = default;
    // GoogleTest prints through this operator when a comparison fails; without it the message
    // would show raw bytes.
    friend std::ostream& operator<<(std::ostream& stream, const NumericReport& report)
    {
        return stream << "(" << report.minValue << ", " << report.maxValue << ", "
                      << (report.noAnswer ? "no answer" : "answer") << ", method " << report.scoringMethod << ")";
    }
};

// Stands where the chart view stands for the correct-answer views and records what they report.
class CorrectAnswerRecorder final : public QObject,
                                    public ZRCorrectAnswerControlsDelegate,
                                    public ZRHotspotCorrectAnswerControlsDelegate,
                                    public ZRMultipleChoiceCorrectAnswerViewControllerDelegate,
                                    public ZRHotspotCorrectAnswerViewControllerDelegate,
                                    public ZRNumericResponseCorrectAnswerControlsDelegate,
                                    public ZRKeywordCorrectAnswerControlsViewControllerDelegate
{
    Q_OBJECT

public:
    void addHotSpot() override { ++addedHotSpots; }
    void clearHotSpots() override { ++clearedHotSpots; }
    void numericCorrectAnswerDidChange(double minValue, double maxValue, bool noAnswer, int scoringMethod) override
    {
        // Filled by position, so the order here must match the order of the members in
        // NumericReport.
        numeric.append({minValue, maxValue, noAnswer, scoringMethod});
    }
    // Adds the list as one element, so the outer size is the number of reports and not of
    // keywords.
    void keywordsDidChange(const QStringList& list) override { keywords.append(list); }
    void answerClicked(int index) override { clickedAnswers.append(index); }
    void hotSpotCorrectAnswerDidChange() override { ++hotSpotChanges; }

    int addedHotSpots = 0;
    int clearedHotSpots = 0;
    QList<NumericReport> numeric;
    QList<QStringList> keywords;
    QList<int> clickedAnswers;
    int hotSpotChanges = 0;
};
