#pragma once

#include "ZKUI/ZRModalWindowController.h"

class QLabel;
class QPushButton;

// Tells the presenter that PowerPoint is needed; OK ends the modal run and closes the window.
class ZRSystemRequirementsWindowController : public ZRModalWindowController
{
    Q_OBJECT

public:
    explicit ZRSystemRequirementsWindowController(QObject* parent = nullptr);

    QPushButton* okButton() const { return m_okButton; }
    QLabel* lblDetails() const { return m_lblDetails; }

    void buttonClicked(QObject* sender);

private:
    QPushButton* m_okButton;
    QLabel* m_lblDetails;
};
