#pragma once

#include "AppKit/ViewController.h"

// The chart area's placeholder while no question's results are shown.
class ZRNoResultsViewController : public ViewController
{
    Q_OBJECT

public:
    explicit ZRNoResultsViewController(QWidget* parent = nullptr);
};
