#pragma once

#include "AppKit/ViewController.h"
#include "Correct Answers/ZRNumericResponseCorrectAnswerControlsDelegate.h"
#include "Foundation/WeakDelegate.h"

#include <memory>
#include <optional>
#include <utility>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class ZRLimitingValidator;
class ZRNumericResponseQuestion;

// The numeric correct-answer editor: a value/range switch (segment 0 value, 1 range) with a
// field for the exact value and two for the range. Every ended edit and every switch reports the
// answer to the delegate.
class ZRNumericResponseCorrectAnswerControlsViewController : public ViewController
{
    Q_OBJECT

public:
    explicit ZRNumericResponseCorrectAnswerControlsViewController(QWidget* parent = nullptr);

    ZRNumericResponseCorrectAnswerControlsDelegate* delegate() const { return m_delegate.get(); }
    template <class Delegate>
    void setDelegate(Delegate* delegate)
    {
        m_delegate.set(delegate);
    }
    const std::shared_ptr<ZRNumericResponseQuestion>& numericResponseQuestion() const
    {
        return m_numericResponseQuestion;
    }
    // Whoever sets it calls loadCorrectAnswer() when the view is loaded.
    void setNumericResponseQuestion(std::shared_ptr<ZRNumericResponseQuestion> question)
    {
        m_numericResponseQuestion = std::move(question);
    }

    // The selected segment: 0 value, 1 range.
    int selectedSegment() const;
    void setSelectedSegment(int segment);
    QWidget* valueView() const { return m_valueView; }
    QWidget* rangeView() const { return m_rangeView; }
    QLineEdit* valueTextField() const { return m_valueTextField; }
    QLineEdit* minTextField() const { return m_minTextField; }
    QLineEdit* maxTextField() const { return m_maxTextField; }
    const ZRLimitingValidator* formatter() const { return m_formatter; }

    void segmentedControlChanged(QObject* sender);
    void controlTextDidEndEditing(QObject* field);
    void loadCorrectAnswer();
    void reportCorrectAnswer();
    // The ordered range (lower, upper); none when a field is empty or does not hold a number.
    std::optional<std::pair<double, double>> rangeValues() const;
    // Ends an edit typed since the last report, which reports it.
    void endEditing();

protected:
    void viewDidLoad() override;
    void viewDidDisappear() override;

private:
    void showMode(int segment);

    QButtonGroup* m_valueRangeSegmentedControl;
    QPushButton* m_valueSegment;
    QPushButton* m_rangeSegment;
    QWidget* m_valueView;
    QWidget* m_rangeView;
    QLineEdit* m_valueTextField;
    QLineEdit* m_minTextField;
    QLineEdit* m_maxTextField;
    ZRLimitingValidator* m_formatter = nullptr;
    // The field typed in since the last report.
    QLineEdit* m_pendingEdit = nullptr;
    WeakDelegate<ZRNumericResponseCorrectAnswerControlsDelegate> m_delegate;
    std::shared_ptr<ZRNumericResponseQuestion> m_numericResponseQuestion;
};
