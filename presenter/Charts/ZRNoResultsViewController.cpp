/*
 * Builds a static placeholder entirely in its constructor: an icon, a title and a hint, stacked in
 * a vertical layout and coloured from the shared palette.
 */
#include "Charts/ZRNoResultsViewController.h"

#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKUI/ZRIconEngine.h"

#include <QLabel>
#include <QVBoxLayout>

ZRNoResultsViewController::ZRNoResultsViewController(QWidget* parent)
    : ViewController(parent)
{
    setObjectName(QStringLiteral("noResultsView"));
    // A plain child widget does not paint its own background by default, so without this the
    // Window colour set below would not show.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, ZRNamedColors::customViewBackground());
    setPalette(background);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("noResultsImage"));
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(
        QPixmap::fromImage(ZRIconEngine::image(QStringLiteral("results"), 48, ZRNamedColors::customGray())));

    auto* title = new QLabel(tr("No results yet", "no-results view title"), this);
    title->setObjectName(QStringLiteral("noResultsTitle"));
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = title->font();
    // The size is relative to the label's own font, so a 9 point default gives an 11 point title.
    titleFont.setPointSizeF(titleFont.pointSizeF() + 2);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    QPalette titleColors = title->palette();
    titleColors.setColor(QPalette::WindowText, ZRNamedColors::customTextColor());
    title->setPalette(titleColors);

    auto* hint =
        new QLabel(tr("The chart of a question appears here once it is polled.", "no-results view hint"), this);
    hint->setObjectName(QStringLiteral("noResultsHint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    QPalette hintColors = hint->palette();
    hintColors.setColor(QPalette::WindowText, ZRNamedColors::customGray());
    hint->setPalette(hintColors);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    // This stretch and the one after the hint share the spare height equally, which keeps the
    // group centred vertically.
    layout->addStretch();
    layout->addWidget(icon);
    layout->addWidget(title);
    layout->addWidget(hint);
    layout->addStretch();
}
