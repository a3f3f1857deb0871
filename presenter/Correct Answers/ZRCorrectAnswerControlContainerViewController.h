/*
 * Sits between the editing controls and an outer delegate: it takes on the delegate roles of the
 * three kinds of controls and speaks to one combined interface outside. For the numeric and the
 * keyword editor it holds a waiting question before the segue and a weak pointer to the controls
 * afterwards. A caller therefore sets the question first and performs the segue second.
 */
#pragma once

#include "AppKit/ViewController.h"
#include "Correct Answers/ZRCorrectAnswerControlsDelegate.h"
#include "Correct Answers/ZRHotspotCorrectAnswerControlsDelegate.h"
#include "Correct Answers/ZRKeywordCorrectAnswerControlsViewControllerDelegate.h"
#include "Correct Answers/ZRNumericResponseCorrectAnswerControlsDelegate.h"
#include "Foundation/WeakDelegate.h"

#include <QPointer>

#include <memory>

class StoryboardSegue;
class ZRHotspotCorrectAnswerControlsViewController;
class ZRKeywordCorrectAnswerControlsViewController;
class ZRNumericResponseCorrectAnswerControlsViewController;
class ZRNumericResponseQuestion;
class ZRShortAnswerQuestion;

// Shows the editing controls while a correct answer is edited (the hot-spot buttons, the
// numeric or the keyword editor) and passes what they report on to its delegate unchanged.
class ZRCorrectAnswerControlContainerViewController : public ViewController,
                                                      public ZRHotspotCorrectAnswerControlsDelegate,
                                                      public ZRNumericResponseCorrectAnswerControlsDelegate,
                                                      public ZRKeywordCorrectAnswerControlsViewControllerDelegate
{
    Q_OBJECT

public:
    explicit ZRCorrectAnswerControlContainerViewController(QWidget* parent = nullptr);

    QWidget* containerView() const { return m_containerView; }
    ZRCorrectAnswerControlsDelegate* delegate() const { return m_delegate.get(); }
    // A template, so that m_delegate.set() receives the caller's own type rather than a pointer
    // already converted to the interface.
    template <class Delegate>
    void setDelegate(Delegate* delegate)
    {
        m_delegate.set(delegate);
    }
    // Defined in the .cpp file because turning a QPointer into a plain pointer needs the complete
    // type, and these classes are only forward-declared here.
    ZRHotspotCorrectAnswerControlsViewController* hotspotCorrectAnswerControlsViewController() const;
    ZRNumericResponseCorrectAnswerControlsViewController* numericResponseCorrectAnswerControlsViewController() const;
    ZRKeywordCorrectAnswerControlsViewController* keywordCorrectAnswerControlsViewController() const;
    // Questions waiting for controls that are not made yet; their segue hands them over.
    const std::shared_ptr<ZRNumericResponseQuestion>& numericResponseQuestion() const
    {
        return m_numericResponseQuestion;
    }
    // Only stores the question; controls that already exist do not see it unless the numeric segue
    // runs again.
    void setNumericResponseQuestion(std::shared_ptr<ZRNumericResponseQuestion> question)
    {
        m_numericResponseQuestion = std::move(question);
    }
    const std::shared_ptr<ZRShortAnswerQuestion>& shortAnswerQuestion() const { return m_shortAnswerQuestion; }
    void setShortAnswerQuestion(std::shared_ptr<ZRShortAnswerQuestion> question)
    {
        m_shortAnswerQuestion = std::move(question);
    }

    // Ends a pending text edit of the numeric and then the keyword controls, which reports it.
    void endEditing();

    void addHotSpot() override;
    void clearHotSpots() override;
    void numericCorrectAnswerDidChange(double minValue, double maxValue, bool noAnswer, int scoringMethod) override;
    void keywordsDidChange(const QStringList& keywords) override;

protected:
    void prepare(const StoryboardSegue& segue, QObject* sender) override;

private:
    QPointer<QWidget> m_containerView;
    WeakDelegate<ZRCorrectAnswerControlsDelegate> m_delegate;
    // The controls are not owned through these members: each QPointer turns null when its controls
    // are destroyed, so endEditing() can test it before the call.
    QPointer<ZRHotspotCorrectAnswerControlsViewController> m_hotspotCorrectAnswerControlsViewController;
    QPointer<ZRNumericResponseCorrectAnswerControlsViewController> m_numericResponseCorrectAnswerControlsViewController;
    // Empty again once the segue has handed it over, so a later numeric segue passes null unless a
    // new question was set in between.
    std::shared_ptr<ZRNumericResponseQuestion> m_numericResponseQuestion;
    QPointer<ZRKeywordCorrectAnswerControlsViewController> m_keywordCorrectAnswerControlsViewController;
    std::shared_ptr<ZRShortAnswerQuestion> m_shortAnswerQuestion;
};
