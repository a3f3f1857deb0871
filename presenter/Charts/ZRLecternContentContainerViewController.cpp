/*
 * Switches one content area between a placeholder and a chart. showQuestion() hands a question
 * straight to an existing chart view; otherwise it parks the question and performs a segue, and
 * prepare() stores the new controller and gives it the parked question.
 */
#include "Charts/ZRLecternContentContainerViewController.h"

#include "AppKit/StoryboardSegue.h"
#include "Charts/ZRChartViewController.h"
#include "ZKDataObjects/ZRQuestion.h"

#include <QVBoxLayout>

ZRLecternContentContainerViewController::ZRLecternContentContainerViewController(QWidget* parent)
    : ViewController(parent)
{
    setObjectName(QStringLiteral("lecternContentContainerView"));
    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("contentView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_contentView);
}

void ZRLecternContentContainerViewController::viewDidLoad()
{
    performSegue(QStringLiteral("showNoResultsView"));
}

void ZRLecternContentContainerViewController::prepare(const StoryboardSegue& segue, QObject* /*sender*/)
{
    if (segue.identifier() == QLatin1String("showNoResultsView")) {
        if (auto* controller = qobject_cast<ViewController*>(segue.destinationController()))
            displayViewController(controller, m_contentView);
    } else if (segue.identifier() == QLatin1String("showChartView")) {
        auto* chart = qobject_cast<ZRChartViewController*>(segue.destinationController());
        if (!chart)
            return;
        m_chartViewController = chart;
        // The question is set and drawn before the view is displayed, so the chart does not first
        // appear without it. Only then is the parked copy released.
        chart->setChartQuestion(m_chartQuestion);
        chart->reloadChart();
        m_chartQuestion.reset();
        displayViewController(chart, m_contentView);
    }
}

void ZRLecternContentContainerViewController::showQuestion(const std::shared_ptr<ZRQuestion>& question)
{
    if (!question)
        return;
    // A question of unknown type creates no chart view; if one exists, its image is cleared and
    // the view stays in place. A null question changes nothing.
    if (question->questionType() != ZRQuestionType::unknown) {
        if (m_chartViewController) {
            m_chartViewController->setChartQuestion(question);
            m_chartViewController->reloadChart();
        } else {
            m_chartQuestion = question;
            performSegue(QStringLiteral("showChartView"));
        }
        return;
    }
    if (m_chartViewController)
        m_chartViewController->clearChartImage();
}
