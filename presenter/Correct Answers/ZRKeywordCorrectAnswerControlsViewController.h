#pragma once

#include "AppKit/ViewController.h"
#include "Correct Answers/ZRKeywordCorrectAnswerControlsViewControllerDelegate.h"
#include "Foundation/WeakDelegate.h"

#include <memory>

class QLineEdit;
class ZRShortAnswerQuestion;

// The keyword correct-answer editor: one field with the keywords separated by ";". Every ended
// edit reports the keywords to the delegate.
class ZRKeywordCorrectAnswerControlsViewController : public ViewController
{
    Q_OBJECT

public:
    explicit ZRKeywordCorrectAnswerControlsViewController(QWidget* parent = nullptr);

    ZRKeywordCorrectAnswerControlsViewControllerDelegate* delegate() const { return m_delegate.get(); }
    template <class Delegate>
    void setDelegate(Delegate* delegate)
    {
        m_delegate.set(delegate);
    }
    const std::shared_ptr<ZRShortAnswerQuestion>& shortAnswerQuestion() const { return m_shortAnswerQuestion; }
    // Whoever sets it calls loadKeyword() when the view is loaded.
    void setShortAnswerQuestion(std::shared_ptr<ZRShortAnswerQuestion> question)
    {
        m_shortAnswerQuestion = std::move(question);
    }
    QLineEdit* keywordTextField() const { return m_keywordTextField; }

    void controlTextDidEndEditing(QObject* field);
    void loadKeyword();
    void reportKeywords();
    // Ends an edit typed since the last report, which reports it.
    void endEditing();

    // The keywords of a field's text: the pieces between ";", blanks (spaces and tabs) around
    // each removed, empty pieces left out.
    static QStringList keywords(const QString& fromText);

protected:
    void viewDidLoad() override;

private:
    QLineEdit* m_keywordTextField;
    // Typed since the last report.
    bool m_pendingEdit = false;
    WeakDelegate<ZRKeywordCorrectAnswerControlsViewControllerDelegate> m_delegate;
    std::shared_ptr<ZRShortAnswerQuestion> m_shortAnswerQuestion;
};
