#pragma once

#include "AppKit/ViewController.h"

class QLabel;

// The task pane while no question slide is selected: a one-line hint on how to add one.
class ZREmptyTaskPaneViewController : public ViewController
{
    Q_OBJECT

public:
    explicit ZREmptyTaskPaneViewController(QWidget* parent = nullptr);

    QLabel* lblDetail() const { return m_lblDetail; }

protected:
    void viewDidLoad() override;

private:
    QLabel* m_lblDetail;
};
