/*
 * Builds a pane with one centred button inside margins of 12 pixels; button and layout belong to
 * the pane, so Qt deletes them along with it.
 */
#include "Task Pane/ZRConvertPresentationTaskPaneViewController.h"

#include "ZKUI/ZRThemeButtonCell.h"

#include <QVBoxLayout>

ZRConvertPresentationTaskPaneViewController::ZRConvertPresentationTaskPaneViewController(QWidget* parent)
    : ViewController(parent)
    , m_convertButton(new ZRThemeButtonCell(tr("Convert Presentation", "convert presentation button"), this))
{
    m_convertButton->setObjectName(QStringLiteral("convertButton"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_convertButton, 0, Qt::AlignCenter);
}
