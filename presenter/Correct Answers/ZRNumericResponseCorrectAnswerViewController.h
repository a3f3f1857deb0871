#pragma once

#include "AppKit/ViewController.h"

#include <memory>

class QLabel;
class ZRNumericResponseQuestion;

// A label with the correct value or range of a numeric-response question, shown below the chart.
class ZRNumericResponseCorrectAnswerViewController : public ViewController
{
    Q_OBJECT

public:
    explicit ZRNumericResponseCorrectAnswerViewController(QWidget* parent = nullptr);

    const std::shared_ptr<ZRNumericResponseQuestion>& question() const { return m_question; }
    // Whoever sets it calls updateCorrectAnswerLabel() when the view is loaded.
    void setQuestion(std::shared_ptr<ZRNumericResponseQuestion> question) { m_question = std::move(question); }
    QLabel* correctAnswerLabel() const { return m_correctAnswerLabel; }

    void updateCorrectAnswerLabel();

protected:
    void viewDidLoad() override;

private:
    QLabel* m_correctAnswerLabel;
    std::shared_ptr<ZRNumericResponseQuestion> m_question;
};
