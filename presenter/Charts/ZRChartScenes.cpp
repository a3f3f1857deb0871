/*
 * Builds the chart area from the outside in: a container whose segues create either the empty view
 * or the chart view, and a chart view whose segue creates the result table. Each level hands its
 * services on to the next, so one set given to the container reaches them all.
 */
#include "Charts/ZRChartScenes.h"

#include "Charts/ZRLecternContentContainerViewController.h"
#include "Charts/ZRNoResultsViewController.h"
#include "Charts/ZRResultTableViewController.h"

std::unique_ptr<ZRLecternContentContainerViewController>
ZRChartScenes::makeContentContainer(const ZRChartViewController::Services& services)
{
    auto container = std::make_unique<ZRLecternContentContainerViewController>();
    container->connectSegue(QStringLiteral("showNoResultsView"),
                            [] { return std::make_unique<ZRNoResultsViewController>(); });
    // The factory copies the services because it stays with the container after the caller's
    // reference has ended.
    container->connectSegue(QStringLiteral("showChartView"), [services] { return makeChartView(services); });
    return container;
}

std::unique_ptr<ZRChartViewController> ZRChartScenes::makeChartView(const ZRChartViewController::Services& services)
{
    auto chart = std::make_unique<ZRChartViewController>(services);
    chart->connectSegue(QStringLiteral("resultsTableView"), [services] { return makeResultTable(services); });
    return chart;
}

std::unique_ptr<ZRResultTableViewController>
ZRChartScenes::makeResultTable(const ZRChartViewController::Services& services)
{
    return std::make_unique<ZRResultTableViewController>(
        ZRResultTableViewController::Services{services.pollingSession, services.settings, services.analytics});
}
