#pragma once

#include "AppKit/ViewController.h"

#include <memory>

class QLabel;
class ZRShortAnswerQuestion;

// A label with the correct keywords of a short-answer question, shown below the chart.
class ZRKeywordCorrectAnswerViewController : public ViewController
{
    Q_OBJECT

public:
    explicit ZRKeywordCorrectAnswerViewController(QWidget* parent = nullptr);

    const std::shared_ptr<ZRShortAnswerQuestion>& question() const { return m_question; }
    // Whoever sets it calls updateCorrectKeywordLabel() when the view is loaded.
    void setQuestion(std::shared_ptr<ZRShortAnswerQuestion> question) { m_question = std::move(question); }
    QLabel* correctKeywordLabel() const { return m_correctKeywordLabel; }

    void updateCorrectKeywordLabel();

protected:
    void viewDidLoad() override;

private:
    QLabel* m_correctKeywordLabel;
    std::shared_ptr<ZRShortAnswerQuestion> m_question;
};
