/*
 * Shows a plain modal message about the PowerPoint version the application needs, with a single OK
 * button. All the content is built in the constructor, and the window does no check of its own;
 * whoever runs it has already decided that it is needed.
 */
#include "Other Window Controllers/ZRSystemRequirementsWindowController.h"

#include "PowerPoint Setup/ZRCompanionConstants.h"
#include "ZKDataObjects/ZRNamedColors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ZRSystemRequirementsWindowController::ZRSystemRequirementsWindowController(QObject* parent)
    : ZRModalWindowController(nullptr, parent)
    , m_okButton(new QPushButton(tr("OK", "button text"), window()))
    , m_lblDetails(new QLabel(window()))
{
    QWidget* content = window();
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, ZRNamedColors::customViewBackground());
    content->setPalette(palette);
    content->setAutoFillBackground(true);
    content->setWindowTitle(kAppName.toString());

    m_lblDetails->setObjectName(QStringLiteral("lblDetails"));
    // Keeps Qt from guessing the format, so characters such as < in a translation appear as
    // written.
    m_lblDetails->setTextFormat(Qt::PlainText);
    m_lblDetails->setWordWrap(true);
    // The name is replaced after translation, so translated texts that carry the earlier name are
    // covered as well. Every occurrence is replaced, and the source text stays unchanged as the
    // lookup key for translations.
    m_lblDetails->setText(tr("Velamax for PowerPoint needs Microsoft PowerPoint 2016 for Mac or later. Install "
                             "PowerPoint, then open Velamax for PowerPoint again.",
                             "system requirements details")
                              .replace(kOldAppName.toString(), kAppName.toString()));
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, [this] { buttonClicked(m_okButton); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(m_lblDetails);
    layout->addLayout(buttons);
}

void ZRSystemRequirementsWindowController::buttonClicked(QObject* sender)
{
    // Other senders are ignored, so only OK ends the modal run from here.
    if (sender != m_okButton)
        return;
    stopModal();
    close();
}
