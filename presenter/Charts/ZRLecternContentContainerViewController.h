#pragma once

#include "AppKit/ViewController.h"

#include <QPointer>

#include <memory>

class StoryboardSegue;
class ZRChartViewController;
class ZRQuestion;

// The Freestand strip's chart area: the no-results view until a question is to be shown, then
// the chart view, which it makes once (segue "showChartView") and from then on hands each new
// question. The strip clears chartViewController and performs "showNoResultsView" itself to go
// back to the placeholder. Main thread only.
class ZRLecternContentContainerViewController : public ViewController
{
    Q_OBJECT

public:
    explicit ZRLecternContentContainerViewController(QWidget* parent = nullptr);

    QWidget* contentView() const { return m_contentView; }
    // The question waiting for the chart view while its segue runs; empty otherwise.
    const std::shared_ptr<ZRQuestion>& chartQuestion() const { return m_chartQuestion; }
    ZRChartViewController* chartViewController() const { return m_chartViewController; }
    void setChartViewController(ZRChartViewController* controller) { m_chartViewController = controller; }

    virtual void showQuestion(const std::shared_ptr<ZRQuestion>& question);

protected:
    void viewDidLoad() override;
    void prepare(const StoryboardSegue& segue, QObject* sender) override;

private:
    QWidget* m_contentView = nullptr;
    std::shared_ptr<ZRQuestion> m_chartQuestion;
    QPointer<ZRChartViewController> m_chartViewController;
};
