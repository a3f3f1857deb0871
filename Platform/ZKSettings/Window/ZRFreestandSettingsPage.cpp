/*
 * Edits the freestand settings: the constructor fills each widget from ZRSoftwareSettings, and
 * save() reads them back. Typed numbers sit in a ZRCheckedField, which flags bad text while it is
 * typed; save() parses the text again and keeps the stored value where that fails. Choices travel
 * as integer codes, cast from the setting's enum on the way in and back to it on the way out.
 */
#include "ZKSettings/Window/ZRFreestandSettingsPage.h"

#include "ZKSettings/Window/ZRCheckedField.h"
#include "ZKSettings/Window/ZRSettingsChoices.h"
#include "ZKSettings/ZRSettingsController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr double kMostPoints = 1000000;

std::optional<double> points(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0 || value > kMostPoints)
        return std::nullopt;
    return value;
}

} // namespace

ZRFreestandSettingsPage::ZRFreestandSettingsPage(ZRSettingsController& settings, QWidget* parent)
    : ZRSettingsPage(settings, parent)
{
    const ZRSoftwareSettings& software = settings.softwareSettings();
    QFormLayout* question = addGroup(tr("Quick question"));
    m_answerCount = addField(question, QStringLiteral("freestandAnswerCount"), tr("Answers:"),
                             QString::number(software.freestandAnswerCount()),
                             ZRCheckedField::wholeNumberIn(kFewestAnswers, kMostAnswers), 7);
    // Takes 1 to 998, so 0 and 999 are refused.
    m_countdownTime = addField(question, QStringLiteral("freestandCountdownTime"), tr("Countdown seconds:"),
                               QString::number(software.freestandCountdownTime()),
                               ZRCheckedField::wholeNumberIn(1, kLongestCountdown), 7);
    m_correctPoints = addField(
        question, QStringLiteral("freestandCorrectPoints"), tr("Points for a correct answer:"),
        QString::number(software.freestandCorrectPoints()),
        [](const QString& text) -> std::optional<QString> {
            // Tests for a missing value, not for zero: "0" gives an optional that holds 0 and
            // passes. The limit is formatted with 'f' and no decimals, as the default format would
            // write 1000000 as 1e+06.
            if (!points(text))
                return tr("Enter a number from 0 to %1.").arg(kMostPoints, 0, 'f', 0);
            return std::nullopt;
        },
        9);

    QFormLayout* results = addGroup(tr("Results"));
    m_showResults = addChoice(results, QStringLiteral("freestandShowResults"), tr("Show results:"),
                              ZRSettingsChoices::showResults(), static_cast<int>(software.freestandShowResults()));
    m_valueFormat =
        addChoice(results, QStringLiteral("freestandChartValueFormat"), tr("Values as:"),
                  ZRSettingsChoices::valueFormats(), static_cast<int>(software.freestandChartValueFormat()));
    m_chartOption = addSwitch(results, QStringLiteral("freestandChartOption"), tr("Mark correct answers on the chart"),
                              software.freestandChartOption());
    m_sendChart = addSwitch(results, QStringLiteral("freestandSendChartToParticipants"),
                            tr("Send charts to participants' devices"), software.freestandSendChartToParticipants());
    m_sendScreenshots =
        addSwitch(results, QStringLiteral("freestandSendScreenshots"),
                  tr("Send a screenshot of the screen with each question"), software.freestandSendScreenshots());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(column());
    layout->addStretch();
}

bool ZRFreestandSettingsPage::save()
{
    using S = ZRSoftwareSettings;
    S& software = settings().softwareSettings();
    bool changed = store(software, &S::freestandAnswerCount, &S::setFreestandAnswerCount,
                         ZRCheckedField::wholeNumber(m_answerCount->text()).value_or(software.freestandAnswerCount()));
    changed |= store(software, &S::freestandCountdownTime, &S::setFreestandCountdownTime,
                     ZRCheckedField::wholeNumber(m_countdownTime->text()).value_or(software.freestandCountdownTime()));
    // points() applies the range again here, unlike wholeNumber() above, so 2000000 falls back to
    // the stored points.
    changed |= store(software, &S::freestandCorrectPoints, &S::setFreestandCorrectPoints,
                     points(m_correctPoints->text()).value_or(software.freestandCorrectPoints()));
    // The cast does not check the code, so each code offered by ZRSettingsChoices::showResults()
    // must be a value of ZRShowResultsType.
    changed |= store(software, &S::freestandShowResults, &S::setFreestandShowResults,
                     static_cast<ZRShowResultsType>(chosenCode(m_showResults)));
    changed |= store(software, &S::freestandChartValueFormat, &S::setFreestandChartValueFormat,
                     static_cast<ZRChartValueFormatType>(chosenCode(m_valueFormat)));
    changed |= store(software, &S::freestandChartOption, &S::setFreestandChartOption, m_chartOption->isChecked());
    changed |= store(software, &S::freestandSendChartToParticipants, &S::setFreestandSendChartToParticipants,
                     m_sendChart->isChecked());
    changed |=
        store(software, &S::freestandSendScreenshots, &S::setFreestandSendScreenshots, m_sendScreenshots->isChecked());
    return changed;
}
