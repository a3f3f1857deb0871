#include "Charts/ZRChartScenes.h"

#include "Charts/ZRLecternContentContainerViewController.h"
#include "Charts/ZRNoResultsViewController.h"
#include "Charts/ZRResultTableViewController.h"
#include "Correct Answers/ZRCorrectAnswerContainerViewController.h"
#include "Correct Answers/ZRCorrectAnswerControlContainerViewController.h"
#include "Correct Answers/ZRHotspotCorrectAnswerViewController.h"
#include "Correct Answers/ZRMultipleChoiceCorrectAnswerViewController.h"

std::unique_ptr<ZRLecternContentContainerViewController>
ZRChartScenes::makeContentContainer(const ZRChartViewController::Services& services)
{
    auto container = std::make_unique<ZRLecternContentContainerViewController>();
    container->connectSegue(QStringLiteral("showNoResultsView"),
                            [] { return std::make_unique<ZRNoResultsViewController>(); });
    container->connectSegue(QStringLiteral("showChartView"), [services] { return makeChartView(services); });
    return container;
}

std::unique_ptr<ZRChartViewController> ZRChartScenes::makeChartView(const ZRChartViewController::Services& services)
{
    auto chart = std::make_unique<ZRChartViewController>(services);
    chart->connectSegue(QStringLiteral("resultsTableView"), [services] { return makeResultTable(services); });
    chart->connectSegue(QStringLiteral("multipleChoiceCorrectAnswerView"),
                        [] { return std::make_unique<ZRMultipleChoiceCorrectAnswerViewController>(); });
    chart->connectSegue(QStringLiteral("hotspotCorrectAnswerView"),
                        [] { return std::make_unique<ZRHotspotCorrectAnswerViewController>(); });
    chart->connectSegue(QStringLiteral("showCorrectAnswerControls"),
                        [] { return std::make_unique<ZRCorrectAnswerControlContainerViewController>(); });
    chart->connectSegue(QStringLiteral("correctAnswerView"),
                        [] { return std::make_unique<ZRCorrectAnswerContainerViewController>(); });
    return chart;
}

std::unique_ptr<ZRResultTableViewController>
ZRChartScenes::makeResultTable(const ZRChartViewController::Services& services)
{
    return std::make_unique<ZRResultTableViewController>(
        ZRResultTableViewController::Services{services.pollingSession, services.settings, services.analytics});
}
