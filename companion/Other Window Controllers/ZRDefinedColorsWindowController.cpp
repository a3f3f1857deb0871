/*
 * Lets the user edit ten chart colours and a label colour in a modal window. setDefinedColors()
 * fills the wells and keeps a working copy, colorChanged() writes each edit into that copy, and
 * Apply passes the copy to the handler. The wells are only the display: an absent colour looks
 * white there but stays absent in the copy until its well is changed. The caller therefore has to
 * set the colours and the handler before each run.
 */
#include "Other Window Controllers/ZRDefinedColorsWindowController.h"

#include "AppKit/ColorWell.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKUI/ZRThemeButtonCell.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kColumns = 5;

// Stands in for an absent or invalid colour in a well, which needs some colour to display.
QColor opaqueWhite()
{
    return QColor::fromRgbF(1, 1, 1, 1);
}

} // namespace

ZRDefinedColorsWindowController::ZRDefinedColorsWindowController(QObject* parent)
    : ZRModalWindowController(nullptr, parent)
    , m_closeButton(new ZRThemeButtonCell(tr("Close", "button text"), window()))
    , m_applyButton(new ZRThemeButtonCell(tr("Apply", "button text"), window()))
    , m_labelColor(new ColorWell(window()))
{
    QWidget* content = window();
    content->setWindowTitle(tr("Defined Chart Colors", "defined colors window title"));
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, ZRNamedColors::customViewBackground());
    content->setPalette(palette);
    content->setAutoFillBackground(true);

    auto* header = new QLabel(tr("Chart colors", "defined colors header"), content);
    auto* wells = new QGridLayout;
    wells->setHorizontalSpacing(8);
    wells->setVerticalSpacing(8);
    for (int i = 0; i < kChartColorCount; ++i) {
        auto* well = new ColorWell(content);
        // Object names and tool tips count from 1, the array from 0. Index 7 is chartColor8,
        // placed in row 1, column 2 of the grid.
        well->setObjectName(QStringLiteral("chartColor%1").arg(i + 1));
        well->setToolTip(tr("Color %1", "defined color well").arg(i + 1));
        // Captures the well by value, since the loop variable is gone by the time the signal
        // arrives.
        connect(well, &ColorWell::colorChanged, this, [this, well] { colorChanged(well); });
        wells->addWidget(well, i / kColumns, i % kColumns);
        m_chartColors.at(static_cast<std::size_t>(i)) = well;
    }
    m_labelColor->setObjectName(QStringLiteral("labelColor"));
    connect(m_labelColor, &ColorWell::colorChanged, this, [this] { colorChanged(m_labelColor); });
    auto* labelRow = new QHBoxLayout;
    labelRow->addWidget(new QLabel(tr("Label color", "defined label color"), content));
    labelRow->addStretch();
    labelRow->addWidget(m_labelColor);

    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setPrimary(false);
    m_applyButton->setObjectName(QStringLiteral("applyButton"));
    m_applyButton->setDefault(true);
    connect(m_closeButton, &QPushButton::clicked, this, [this] { buttonClicked(m_closeButton); });
    connect(m_applyButton, &QPushButton::clicked, this, [this] { buttonClicked(m_applyButton); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_closeButton);
    buttons->addWidget(m_applyButton);

    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    // The window follows the size its contents ask for and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(header);
    layout->addLayout(wells);
    layout->addSpacing(8);
    layout->addLayout(labelRow);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

ColorWell* ZRDefinedColorsWindowController::chartColor(int number) const
{
    // Takes the number used in the object names, so 1 gives the first well; 0 or 11 gives null
    // instead of an exception from at().
    if (number < 1 || number > kChartColorCount)
        return nullptr;
    return m_chartColors.at(static_cast<std::size_t>(number - 1));
}

void ZRDefinedColorsWindowController::setDefinedColors(const QList<std::optional<QColor>>& definedColors,
                                                       const std::optional<QColor>& labelColor,
                                                       const ApplyHandler& applyHandler)
{
    // All ten entries are needed here because the loop reads each by index. A longer list shows
    // its first ten colours, and the rest are still kept below.
    if (definedColors.size() >= kChartColorCount) {
        for (int i = 0; i < kChartColorCount; ++i) {
            const std::optional<QColor>& color = definedColors.at(i);
            m_chartColors.at(static_cast<std::size_t>(i))->setColor(color && color->isValid() ? *color : opaqueWhite());
        }
    }
    // The label's well is set in any case, even when the chart wells were left alone for want of
    // ten colours.
    m_labelColor->setColor(labelColor && labelColor->isValid() ? *labelColor : opaqueWhite());
    // A colour that is not valid is kept as absent, so it never reaches a question.
    m_definedColors.clear();
    // Keeps the length and positions of the list, because colorChanged() finds an entry by its
    // well's index. Doing this after the wells are filled also means that any change reported
    // while filling them is overwritten, so white shown for an absent colour is not taken for a
    // choice.
    for (const std::optional<QColor>& color : definedColors)
        m_definedColors.append(color && color->isValid() ? color : std::nullopt);
    m_definedLabelColor = labelColor && labelColor->isValid() ? labelColor : std::nullopt;
    // Replaces the handler of an earlier run, so Apply answers the latest caller. An empty handler
    // is allowed.
    m_applyHandler = applyHandler;
}

void ZRDefinedColorsWindowController::colorChanged(QObject* sender)
{
    for (int i = 0; i < kChartColorCount; ++i) {
        if (sender != m_chartColors.at(static_cast<std::size_t>(i)))
            continue;
        // The list never grows here: if it was set with four colours, a change in the sixth well
        // shows on screen but is not kept.
        if (i < m_definedColors.size())
            m_definedColors[i] = m_chartColors.at(static_cast<std::size_t>(i))->color();
        return;
    }
    // Reached only when no chart well matched; an unknown sender changes nothing.
    if (sender == m_labelColor)
        m_definedLabelColor = m_labelColor->color();
}

void ZRDefinedColorsWindowController::buttonClicked(QObject* sender)
{
    if (sender == m_applyButton) {
        // Called while the modal run is still going, so the colours have been handed over by the
        // time the caller of the run continues.
        if (m_applyHandler)
            m_applyHandler(m_definedColors, m_definedLabelColor);
    } else if (sender != m_closeButton) {
        // An unknown sender must not end the modal run. Close falls through to the lines below
        // without calling the handler, so the edits are not handed over.
        return;
    }
    stopModal();
    close();
}
