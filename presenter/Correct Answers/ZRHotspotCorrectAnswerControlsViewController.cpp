/*
 * Lays out two buttons in a centred row and turns their clicks into delegate calls. Both clicks go
 * through buttonClicked, which tells them apart by comparing the sender with the stored pointers;
 * the controller keeps no hot-spot data itself.
 */
#include "Correct Answers/ZRHotspotCorrectAnswerControlsViewController.h"

#include "ZKUI/ZRThemeButtonCell.h"

#include <QCoreApplication>
#include <QHBoxLayout>

ZRHotspotCorrectAnswerControlsViewController::ZRHotspotCorrectAnswerControlsViewController(QWidget* parent)
    : ViewController(parent)
    , m_addHotspotButton(new ZRThemeButtonCell(
          QCoreApplication::translate("ZRHotspotCorrectAnswerControlsViewController", "Add Hot Spot", "button title"),
          this))
    , m_clearButton(new ZRThemeButtonCell(
          QCoreApplication::translate("ZRHotspotCorrectAnswerControlsViewController", "Clear", "button title"), this))
{
    m_addHotspotButton->setObjectName(QStringLiteral("addHotspotButton"));
    m_clearButton->setObjectName(QStringLiteral("clearButton"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(8);
    layout->addStretch();
    layout->addWidget(m_addHotspotButton);
    layout->addWidget(m_clearButton);
    layout->addStretch();
    connect(m_addHotspotButton, &QPushButton::clicked, this, [this] { buttonClicked(m_addHotspotButton); });
    connect(m_clearButton, &QPushButton::clicked, this, [this] { buttonClicked(m_clearButton); });
}

void ZRHotspotCorrectAnswerControlsViewController::viewDidLoad()
{
    // The pointers are QPointers, which become null once a button is destroyed.
    if (m_clearButton)
        m_clearButton->setPrimary(false);
}

void ZRHotspotCorrectAnswerControlsViewController::buttonClicked(QObject* sender)
{
    ZRHotspotCorrectAnswerControlsDelegate* delegate = m_delegate.get();
    // A null sender must be turned away here, since it would compare equal to the QPointer of a
    // destroyed button and trigger that button's action. Without a delegate a click does nothing.
    if (!delegate || !sender)
        return;
    if (sender == m_addHotspotButton)
        delegate->addHotSpot();
    else if (sender == m_clearButton)
        delegate->clearHotSpots();
}
