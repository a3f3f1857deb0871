#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class ZRQuestion;
class ZRQuestionMenuControllerDelegate;

// The object behind the strip's menu of question kinds: a chosen entry becomes a new question of
// the generator, handed to the delegate to poll; the hot-spot entry asks the delegate for a
// capture instead. Entries are recognised by identity only. Main thread.
class ZRQuestionMenuController : public QObject
{
    Q_OBJECT

public:
    static constexpr int kFewestAnswers = 2;
    static constexpr int kMostAnswers = 10;
    static constexpr int kAnswerCounts = kMostAnswers - kFewestAnswers + 1;

    explicit ZRQuestionMenuController(QObject* parent = nullptr);

    // Makes every entry, titled, owned by owner and sending menuItemClicked; the strip places
    // them in its menu (the multiple-choice and multiple-select entries from 2 to 10 answers).
    void makeMenuItems(QObject* owner);

    // The entry of multiple choice (or multiple select) with answerCount answers, 2 to 10.
    QAction* menuItemMultipleChoice(int answerCount) const;
    void setMenuItemMultipleChoice(int answerCount, QAction* item);
    QAction* menuItemMultipleSelect(int answerCount) const;
    void setMenuItemMultipleSelect(int answerCount, QAction* item);
    QAction* menuItemShortAnswer() const { return m_menuItemShortAnswer; }
    void setMenuItemShortAnswer(QAction* item) { m_menuItemShortAnswer = item; }
    QAction* menuItemTrueFalse() const { return m_menuItemTrueFalse; }
    void setMenuItemTrueFalse(QAction* item) { m_menuItemTrueFalse = item; }
    QAction* menuItemNumeric() const { return m_menuItemNumeric; }
    void setMenuItemNumeric(QAction* item) { m_menuItemNumeric = item; }
    QAction* menuItemWordCloud() const { return m_menuItemWordCloud; }
    void setMenuItemWordCloud(QAction* item) { m_menuItemWordCloud = item; }
    QAction* menuItemHotspot() const { return m_menuItemHotspot; }
    void setMenuItemHotspot(QAction* item) { m_menuItemHotspot = item; }

    // The delegate outlives the controller or is set back to null first.
    ZRQuestionMenuControllerDelegate* delegate() const { return m_delegate; }
    void setDelegate(ZRQuestionMenuControllerDelegate* delegate) { m_delegate = delegate; }

    void menuItemClicked(QObject* sender);

private:
    using Entries = std::array<QPointer<QAction>, kAnswerCounts>;
    using QuestionMaker = std::function<std::shared_ptr<ZRQuestion>()>;

    static bool matches(const QPointer<QAction>& item, const QObject* sender);
    // Makes the question of the entry; none for the hot-spot entry and for no entry.
    QuestionMaker questionMaker(const QObject* sender) const;

    Entries m_menuItemsMultipleChoice;
    Entries m_menuItemsMultipleSelect;
    QPointer<QAction> m_menuItemShortAnswer;
    QPointer<QAction> m_menuItemTrueFalse;
    QPointer<QAction> m_menuItemNumeric;
    QPointer<QAction> m_menuItemWordCloud;
    QPointer<QAction> m_menuItemHotspot;
    ZRQuestionMenuControllerDelegate* m_delegate = nullptr;
};
