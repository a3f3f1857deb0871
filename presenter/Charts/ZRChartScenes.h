#pragma once

#include "Charts/ZRChartViewController.h"

#include <memory>

class ZRLecternContentContainerViewController;
class ZRResultTableViewController;

// The chart area's scenes of the "Freestand" storyboard, with their segues connected: the
// content container ("showNoResultsView", "showChartView"), the chart view
// ("resultsTableView") and the result table.
class ZRChartScenes
{
public:
    static std::unique_ptr<ZRLecternContentContainerViewController>
    makeContentContainer(const ZRChartViewController::Services& services);
    static std::unique_ptr<ZRChartViewController> makeChartView(const ZRChartViewController::Services& services);
    static std::unique_ptr<ZRResultTableViewController>
    makeResultTable(const ZRChartViewController::Services& services);
};
