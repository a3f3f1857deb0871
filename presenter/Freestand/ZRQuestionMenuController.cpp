/*
 * Maps a triggered menu action to a question to poll. makeMenuItems fills two arrays, indexed by
 * answer count, and five single pointers; a click then runs menuItemClicked, which asks
 * questionMaker for a function that builds the matching question. That function is called only
 * once an entry has matched, and its result goes straight to the delegate. The hot-spot entry has
 * no such function and is tested separately.
 */
#include "Freestand/ZRQuestionMenuController.h"

#include "Data Objects/Questions/ZRQuestionGenerator.h"
#include "Freestand/ZRQuestionMenuControllerDelegate.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"

namespace {

bool isAnswerCount(int answerCount)
{
    return answerCount >= ZRQuestionMenuController::kFewestAnswers
        && answerCount <= ZRQuestionMenuController::kMostAnswers;
}

// Array index of an answer count: 2 gives 0 and 10 gives 8, the last of nine places. The count
// must have passed isAnswerCount; 1 would give -1, which becomes a huge unsigned index and makes
// at() throw.
std::size_t slot(int answerCount)
{
    return static_cast<std::size_t>(answerCount - ZRQuestionMenuController::kFewestAnswers);
}

} // namespace

ZRQuestionMenuController::ZRQuestionMenuController(QObject* parent)
    : QObject(parent)
{
}

void ZRQuestionMenuController::makeMenuItems(QObject* owner)
{
    const auto make = [this, owner](const QString& title) {
        auto* item = new QAction(title, owner);
        connect(item, &QAction::triggered, this, [this, item] { menuItemClicked(item); });
        return item;
    };
    // Nine counts give eighteen actions. The two actions of one count share the same title, so the
    // text cannot tell multiple choice from multiple select; only the pointer can.
    for (int answers = kFewestAnswers; answers <= kMostAnswers; ++answers) {
        const QString title = tr("%1 Answers", "question menu entry, parameter is the number of answers").arg(answers);
        setMenuItemMultipleChoice(answers, make(title));
        setMenuItemMultipleSelect(answers, make(title));
    }
    setMenuItemShortAnswer(make(tr("Short Answer", "question menu entry")));
    setMenuItemTrueFalse(make(tr("True/False", "question menu entry")));
    setMenuItemNumeric(make(tr("Numeric", "question menu entry")));
    setMenuItemWordCloud(make(tr("Word Cloud", "question menu entry")));
    setMenuItemHotspot(make(tr("Hot Spot", "question menu entry")));
}

QAction* ZRQuestionMenuController::menuItemMultipleChoice(int answerCount) const
{
    // Null stands both for a count outside the range and for an entry that is unset or whose
    // action has been deleted.
    return isAnswerCount(answerCount) ? m_menuItemsMultipleChoice.at(slot(answerCount)).data() : nullptr;
}

void ZRQuestionMenuController::setMenuItemMultipleChoice(int answerCount, QAction* item)
{
    // A count outside the range is ignored without a report, leaving the stored entries as they
    // were.
    if (isAnswerCount(answerCount))
        m_menuItemsMultipleChoice.at(slot(answerCount)) = item;
}

QAction* ZRQuestionMenuController::menuItemMultipleSelect(int answerCount) const
{
    return isAnswerCount(answerCount) ? m_menuItemsMultipleSelect.at(slot(answerCount)).data() : nullptr;
}

void ZRQuestionMenuController::setMenuItemMultipleSelect(int answerCount, QAction* item)
{
    if (isAnswerCount(answerCount))
        m_menuItemsMultipleSelect.at(slot(answerCount)) = item;
}

bool ZRQuestionMenuController::matches(const QPointer<QAction>& item, const QObject* sender)
{
    return item && item.data() == sender;
}

// Searches the entries in a fixed order, so an action stored in two places yields the first match.
// The answer count is captured by value because the returned function outlives the loop: the entry
// in slot 3 yields a maker for 5 answers.
ZRQuestionMenuController::QuestionMaker ZRQuestionMenuController::questionMaker(const QObject* sender) const
{
    for (int answers = kFewestAnswers; answers <= kMostAnswers; ++answers) {
        if (matches(m_menuItemsMultipleChoice.at(slot(answers)), sender))
            return [answers] { return ZRQuestionGenerator::multipleChoiceQuestion(answers, false); };
    }
    for (int answers = kFewestAnswers; answers <= kMostAnswers; ++answers) {
        if (matches(m_menuItemsMultipleSelect.at(slot(answers)), sender))
            return [answers] { return ZRQuestionGenerator::multipleChoiceQuestion(answers, true); };
    }
    if (matches(m_menuItemShortAnswer, sender))
        return [] { return ZRQuestionGenerator::shortAnswerQuestion(); };
    if (matches(m_menuItemTrueFalse, sender))
        return [] { return ZRQuestionGenerator::trueFalseQuestion(); };
    if (matches(m_menuItemNumeric, sender))
        return [] { return ZRQuestionGenerator::numericResponseQuestion(); };
    if (matches(m_menuItemWordCloud, sender))
        return [] { return ZRQuestionGenerator::wordCloudQuestion(); };
    // An empty function tests false, which sends menuItemClicked on to the hot-spot check.
    return {};
}

void ZRQuestionMenuController::menuItemClicked(QObject* sender)
{
    // Taken before anything is built: without a delegate nothing is.
    ZRQuestionMenuControllerDelegate* delegate = m_delegate;
    if (!delegate || !sender)
        return;
    // The maker is tested before it is called, since calling an empty std::function throws. The
    // new question is a temporary here, so the delegate must copy the pointer to keep it after
    // openPolling returns.
    if (const QuestionMaker make = questionMaker(sender))
        delegate->openPolling(make());
    else if (matches(m_menuItemHotspot, sender))
        delegate->captureHotSpotQuestion();
}
