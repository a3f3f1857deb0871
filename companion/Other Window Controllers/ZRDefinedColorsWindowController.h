#pragma once

#include "ZKUI/ZRModalWindowController.h"

#include <QColor>
#include <QList>

#include <array>
#include <functional>
#include <optional>

class ColorWell;
class ZRThemeButtonCell;

// The ten defined chart colours and the chart label colour of the selected question slides.
// The options pane fills it, runs it modally and receives the colours through the apply
// handler; Close hands nothing back.
class ZRDefinedColorsWindowController : public ZRModalWindowController
{
    Q_OBJECT

public:
    using ApplyHandler =
        std::function<void(const QList<std::optional<QColor>>& definedColors, const std::optional<QColor>& labelColor)>;

    static constexpr int kChartColorCount = 10;
    static inline const QString kWindowNibName = QStringLiteral("DefinedColorsWindow");

    explicit ZRDefinedColorsWindowController(QObject* parent = nullptr);

    ZRThemeButtonCell* closeButton() const { return m_closeButton; }
    ZRThemeButtonCell* applyButton() const { return m_applyButton; }
    // Wells 1 to 10.
    ColorWell* chartColor(int number) const;
    ColorWell* labelColor() const { return m_labelColor; }

    const QList<std::optional<QColor>>& definedColors() const { return m_definedColors; }
    const std::optional<QColor>& definedLabelColor() const { return m_definedLabelColor; }

    // Shows the colours in the wells (an absent one as white; fewer than ten leave the chart
    // wells as they are) and keeps them with the handler.
    void setDefinedColors(const QList<std::optional<QColor>>& definedColors, const std::optional<QColor>& labelColor,
                          const ApplyHandler& applyHandler);

    void colorChanged(QObject* sender);
    void buttonClicked(QObject* sender);

private:
    ZRThemeButtonCell* m_closeButton;
    ZRThemeButtonCell* m_applyButton;
    std::array<ColorWell*, kChartColorCount> m_chartColors{};
    ColorWell* m_labelColor;
    QList<std::optional<QColor>> m_definedColors;
    std::optional<QColor> m_definedLabelColor;
    ApplyHandler m_applyHandler;
};
