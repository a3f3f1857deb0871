#pragma once

#include "ZKSettings/Window/ZRSettingsPage.h"

class QCheckBox;
class QComboBox;
class ZRCheckedField;

// What the presenter's Freestand strip polls with: the quick question, its chart, countdown,
// points and what is sent to the service.
class ZRFreestandSettingsPage : public ZRSettingsPage
{
    Q_OBJECT

public:
    // The strip's own +10 s / −10 s steps keep its countdown below this.
    static constexpr int kLongestCountdown = 998;
    static constexpr int kFewestAnswers = 2;
    static constexpr int kMostAnswers = 10;

    explicit ZRFreestandSettingsPage(ZRSettingsController& settings, QWidget* parent = nullptr);

    bool save() override;

private:
    QComboBox* m_showResults;
    QComboBox* m_valueFormat;
    QCheckBox* m_chartOption;
    ZRCheckedField* m_answerCount;
    ZRCheckedField* m_countdownTime;
    ZRCheckedField* m_correctPoints;
    QCheckBox* m_sendChart;
    QCheckBox* m_sendScreenshots;
};
