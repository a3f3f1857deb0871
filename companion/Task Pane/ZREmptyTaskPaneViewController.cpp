/*
 * Shows one centred, wrapping label on a coloured background. The constructor creates the label
 * and its layout, while viewDidLoad() sets the colours and the text, so the label is empty until
 * then.
 */
#include "Task Pane/ZREmptyTaskPaneViewController.h"

#include "ZKDataObjects/ZRNamedColors.h"

#include <QLabel>
#include <QVBoxLayout>

ZREmptyTaskPaneViewController::ZREmptyTaskPaneViewController(QWidget* parent)
    : ViewController(parent)
    , m_lblDetail(new QLabel(this))
{
    m_lblDetail->setObjectName(QStringLiteral("lblDetail"));
    m_lblDetail->setTextFormat(Qt::PlainText);
    m_lblDetail->setWordWrap(true);
    m_lblDetail->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_lblDetail);
}

void ZREmptyTaskPaneViewController::viewDidLoad()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ZRNamedColors::customViewBackground());
    setPalette(palette);
    // Without this, Qt would not paint the palette's window colour behind a child widget.
    setAutoFillBackground(true);
    // The hint is not localised.
    m_lblDetail->setText(
        QStringLiteral("Click \"Add New\" from the %1 toolbar to add a question.").arg(QStringLiteral("Corvina")));
}
