#pragma once

#include "ZKSettings/Window/ZRSettingsPage.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class ZRCheckedField;

// What new questions of the companion start from: results, countdown, correct answers and chart
// colours; and the control strip on plain slides. Two buttons apply the stored chart or countdown
// settings to every question of the presentation.
class ZRPollingSettingsPage : public ZRSettingsPage
{
    Q_OBJECT

public:
    static constexpr int kLongestCountdown = 999;

    explicit ZRPollingSettingsPage(ZRSettingsController& settings, QWidget* parent = nullptr);

    bool save() override;

Q_SIGNALS:
    // The presenter asked to apply the settings to every question; they are to be saved first.
    void applyChartSettingsRequested();
    void applyCountdownSettingsRequested();

private:
    QComboBox* m_showResults;
    QComboBox* m_valueFormat;
    QComboBox* m_chartType;
    QCheckBox* m_bullets;
    QCheckBox* m_sendChart;
    QCheckBox* m_sendScreenshots;
    QCheckBox* m_showCountdown;
    ZRCheckedField* m_countdownTime;
    QCheckBox* m_correctIndicators;
    QCheckBox* m_blinkingRectangle;
    QComboBox* m_colorType;
    ZRCheckedField* m_definedColors;
    ZRCheckedField* m_labelColor;
    QCheckBox* m_showStripOnAllSlides;
};
