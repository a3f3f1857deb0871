#pragma once

#include "AppKit/ViewController.h"

#include <QPointer>

#include <memory>

class StoryboardSegue;
class ZRQuestion;

// Shows the stored correct answer of a numeric-response or short-answer question below the chart
// by embedding the matching label; any other question leaves it empty.
class ZRCorrectAnswerContainerViewController : public ViewController
{
    Q_OBJECT

public:
    explicit ZRCorrectAnswerContainerViewController(QWidget* parent = nullptr);

    QWidget* containerView() const { return m_containerView; }
    const std::shared_ptr<ZRQuestion>& question() const { return m_question; }
    // Whoever sets it calls reloadCorrectAnswerView() when the view is loaded.
    void setQuestion(std::shared_ptr<ZRQuestion> question) { m_question = std::move(question); }

    void reloadCorrectAnswerView();

protected:
    void viewDidLoad() override;
    void prepare(const StoryboardSegue& segue, QObject* sender) override;

private:
    QPointer<QWidget> m_containerView;
    std::shared_ptr<ZRQuestion> m_question;
};
