/*
 * Builds the polling page in two columns and writes its widgets back to ZRSoftwareSettings in
 * save(). The controls start from the stored values; enums become integer codes for the choice
 * boxes, and numbers and colours become text in checked fields. save() reverses those conversions,
 * passes the values to store() and returns whether any call reported a change. Two further buttons
 * pass on requests to apply chart or countdown settings to all questions; their clicks do not go
 * through save().
 */
#include "ZKSettings/Window/ZRPollingSettingsPage.h"

#include "ZKSettings/Window/ZRCheckedField.h"
#include "ZKSettings/Window/ZRSettingsChoices.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKUI/ZRWindowLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ZRPollingSettingsPage::ZRPollingSettingsPage(ZRSettingsController& settings, QWidget* parent)
    : ZRSettingsPage(settings, parent)
{
    const ZRSoftwareSettings& software = settings.softwareSettings();
    // Groups given this layout form the right column; those without it go to the base page's
    // column(). It has no parent until addLayout() takes it in below, so it must be added there to
    // be owned and shown.
    auto* right = new QVBoxLayout;
    right->setSpacing(8);

    QFormLayout* results = addGroup(tr("Results"));
    m_showResults = addChoice(results, QStringLiteral("showResults"), tr("Show results:"),
                              ZRSettingsChoices::showResults(), static_cast<int>(software.showResults()));
    m_valueFormat = addChoice(results, QStringLiteral("chartValueFormat"), tr("Values as:"),
                              ZRSettingsChoices::valueFormats(), static_cast<int>(software.chartValueFormat()));
    m_chartType = addChoice(results, QStringLiteral("defaultChartType"), tr("Chart:"), ZRSettingsChoices::chartTypes(),
                            static_cast<int>(software.defaultChartType()));
    m_bullets = addSwitch(results, QStringLiteral("useBulletsOnChart"), tr("Label answers with their bullets"),
                          software.useBulletsOnChart());
    m_sendChart = addSwitch(results, QStringLiteral("sendChartToParticipants"),
                            tr("Send charts to participants' devices"), software.sendChartToParticipants());
    m_sendScreenshots = addSwitch(results, QStringLiteral("sendSlideScreenshots"),
                                  tr("Send screenshots of result slides"), software.sendSlideScreenshots());

    QFormLayout* countdown = addGroup(tr("Countdown"));
    m_showCountdown = addSwitch(countdown, QStringLiteral("showCountdownTimer"), tr("Show a countdown timer"),
                                software.showCountdownTimer());
    // The seconds are checked and saved whether or not the timer switch is on, so a bad number is
    // flagged even with the timer off.
    m_countdownTime =
        addField(countdown, QStringLiteral("countdownTime"), tr("Seconds:"), QString::number(software.countdownTime()),
                 ZRCheckedField::wholeNumberIn(1, kLongestCountdown), 7);

    QFormLayout* correct = addGroup(tr("Correct answers"), right);
    m_correctIndicators = addSwitch(correct, QStringLiteral("showCorrectAnswerIndicators"),
                                    tr("Mark correct answers on the slide"), software.showCorrectAnswerIndicators());
    m_blinkingRectangle =
        addSwitch(correct, QStringLiteral("useBlinkingRectangleIndicator"), tr("Mark them with a blinking rectangle"),
                  software.useBlinkingRectangleIndicator());

    QFormLayout* colors = addGroup(tr("Chart colours"), right);
    m_colorType = addChoice(colors, QStringLiteral("chartColorType"), tr("Colours:"), ZRSettingsChoices::colorTypes(),
                            static_cast<int>(software.chartColorType()));
    // Two stored colours show as "#1F5BD8, #1E7D32", which colorList() accepts and colors() parses
    // back to the same two. An empty field is valid and means an empty list.
    m_definedColors = addField(colors, QStringLiteral("definedColors"), tr("Defined colours:"),
                               ZRCheckedField::textForColors(software.definedColors()), ZRCheckedField::colorList());
    m_definedColors->edit()->setPlaceholderText(tr("#1F5BD8, #1E7D32", "colour list placeholder"));
    // One colour goes through the list helper as a list of one, but color() checks the whole text
    // as a single colour, so "red, blue" is refused.
    m_labelColor = addField(colors, QStringLiteral("definedLabelColor"), tr("Label colour:"),
                            ZRCheckedField::textForColors({software.definedLabelColor()}), ZRCheckedField::color());

    QFormLayout* strip = addGroup(tr("Control strip"), right);
    m_showStripOnAllSlides = addSwitch(strip, QStringLiteral("showLecternOnAllSlides"),
                                       tr("Show the control strip on every slide"), software.showLecternOnAllSlides());

    auto* applyChart = new QPushButton(tr("Apply Chart Settings to All Questions", "button text"), this);
    applyChart->setObjectName(QStringLiteral("applyChartSettingsButton"));
    ZRWindowLook::makeSecondary(applyChart);
    // The click does not save first: values still only in the widgets are not yet in the settings
    // when the request goes out, so its handler must not take the two as equal.
    connect(applyChart, &QPushButton::clicked, this, &ZRPollingSettingsPage::applyChartSettingsRequested);
    auto* applyCountdown = new QPushButton(tr("Apply Countdown to All Questions", "button text"), this);
    applyCountdown->setObjectName(QStringLiteral("applyCountdownSettingsButton"));
    ZRWindowLook::makeSecondary(applyCountdown);
    connect(applyCountdown, &QPushButton::clicked, this, &ZRPollingSettingsPage::applyCountdownSettingsRequested);
    auto* applyButtons = new QHBoxLayout;
    applyButtons->addWidget(applyChart);
    applyButtons->addWidget(applyCountdown);
    applyButtons->addStretch();

    // The stretches take up the spare height, so the groups of the shorter column stay at the top
    // instead of spreading out.
    column()->addStretch();
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->setSpacing(16);
    columns->addLayout(column(), 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addSpacing(8);
    layout->addLayout(applyButtons);
}

bool ZRPollingSettingsPage::save()
{
    using S = ZRSoftwareSettings;
    S& software = settings().softwareSettings();
    bool changed =
        store(software, &S::showResults, &S::setShowResults, static_cast<ZRShowResultsType>(chosenCode(m_showResults)));
    changed |= store(software, &S::chartValueFormat, &S::setChartValueFormat,
                     static_cast<ZRChartValueFormatType>(chosenCode(m_valueFormat)));
    changed |= store(software, &S::defaultChartType, &S::setDefaultChartType,
                     static_cast<ZRResultsChartType>(chosenCode(m_chartType)));
    changed |= store(software, &S::useBulletsOnChart, &S::setUseBulletsOnChart, m_bullets->isChecked());
    changed |= store(software, &S::sendChartToParticipants, &S::setSendChartToParticipants, m_sendChart->isChecked());
    changed |= store(software, &S::sendSlideScreenshots, &S::setSendSlideScreenshots, m_sendScreenshots->isChecked());
    changed |= store(software, &S::showCountdownTimer, &S::setShowCountdownTimer, m_showCountdown->isChecked());
    // The fallback is for text that does not parse, such as an empty field; the lower and upper
    // limits come from the field's check and are not applied again here.
    changed |= store(software, &S::countdownTime, &S::setCountdownTime,
                     ZRCheckedField::wholeNumber(m_countdownTime->text()).value_or(software.countdownTime()));
    changed |= store(software, &S::showCorrectAnswerIndicators, &S::setShowCorrectAnswerIndicators,
                     m_correctIndicators->isChecked());
    changed |= store(software, &S::useBlinkingRectangleIndicator, &S::setUseBlinkingRectangleIndicator,
                     m_blinkingRectangle->isChecked());
    changed |= store(software, &S::chartColorType, &S::setChartColorType,
                     static_cast<ZRChartColorType>(chosenCode(m_colorType)));
    // There is no fallback here, because an empty field must be able to clear the list. colors()
    // leaves out parts that are not colours, so "red, abc" would store red alone if save() ran on
    // refused text.
    changed |=
        store(software, &S::definedColors, &S::setDefinedColors, ZRCheckedField::colors(m_definedColors->text()));
    // The list is empty when the text holds no colour, and value(0, ...) then gives the stored
    // label colour instead of reading past the end.
    const QList<QColor> label = ZRCheckedField::colors(m_labelColor->text());
    changed |=
        store(software, &S::definedLabelColor, &S::setDefinedLabelColor, label.value(0, software.definedLabelColor()));
    changed |=
        store(software, &S::showLecternOnAllSlides, &S::setShowLecternOnAllSlides, m_showStripOnAllSlides->isChecked());
    return changed;
}
