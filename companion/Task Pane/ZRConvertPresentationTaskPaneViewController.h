#pragma once

#include "AppKit/ViewController.h"

class QPushButton;

// The task pane that offers to convert a presentation. The host wires it in, but nothing shows
// it yet, and its button has no action.
class ZRConvertPresentationTaskPaneViewController : public ViewController
{
    Q_OBJECT

public:
    explicit ZRConvertPresentationTaskPaneViewController(QWidget* parent = nullptr);

    QPushButton* convertButton() const { return m_convertButton; }

private:
    QPushButton* m_convertButton;
};
