/*
 * Carries the user's edits from the pane into the selected questions. Clicks, pop-up choices and
 * finished text edits arrive in one handler per kind of control, which finds the setting by
 * comparing the sender with the member widgets and writes it to m_selectedQuestions. Most changes
 * then end in updateUI, so the pane shows what the model holds; answer, join and text edits adjust
 * their own widgets instead. Tags are the link to the drawing code, so both sides must agree on
 * them. Notifications may arrive on another thread and are passed to the main queue before a
 * widget is touched.
 */
#include "Task Pane/ZRQuestionTaskPaneViewController.h"

#include "Data Objects/Questions/ZRSelectedQuestions.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Notification.h"
#include "Other Window Controllers/ZRDefinedColorsWindowController.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "Task Pane/ZRTaskPaneNotifications.h"
#include "UI/ZRThemePopUpButtonCell.h"
#include "ZKDataObjects/ZRNumberFormatters.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKUI/ZRThemeButtonCell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>

namespace {

// Typed numbers are clamped to these limits, not rejected: 12000 points become 10000, and a
// countdown of 0 becomes 1.
constexpr double kMaximumPoints = 10000;
constexpr int kMaximumCountdown = 999;
constexpr int kMinimumCountdown = 1;

// A mixed check box counts as on.
bool isOn(const QCheckBox* box)
{
    return box->checkState() != Qt::Unchecked;
}

// The index is tested first because an empty selection would otherwise read as 0, which is a real
// tag in these pop-ups.
std::optional<int> selectedTag(const QComboBox* popUp)
{
    if (popUp->currentIndex() < 0)
        return std::nullopt;
    return popUp->currentData().toInt();
}

// Uses 4 fraction digits as the redraw does, so a number looks the same after an edit as after
// updateUI.
QString pointsText(const std::optional<double>& points)
{
    return points ? ZRNumberFormatters::sharedFormatter().string(*points, 4, 0) : QString();
}

// Reverses chartTypeTag of the drawing code. A tag outside 0 to 4 gives no value, and the caller
// then writes nothing.
std::optional<ZRResultsChartType> chartTypeForTag(int tag)
{
    switch (tag) {
    case 0:
        return ZRResultsChartType::vertical;
    case 1:
        return ZRResultsChartType::doughnut;
    case 2:
        return ZRResultsChartType::pie;
    case 3:
        return ZRResultsChartType::resultsOnly;
    case 4:
        return ZRResultsChartType::horizontal;
    default:
        return std::nullopt;
    }
}

// Reverses chartColorTag, with the same tags in the same order.
std::optional<ZRChartColorType> chartColorTypeForTag(int tag)
{
    switch (tag) {
    case 0:
        return ZRChartColorType::scheme;
    case 1:
        return ZRChartColorType::defined;
    case 2:
        return ZRChartColorType::correctIncorrect;
    case 3:
        return ZRChartColorType::correctOnly;
    default:
        return std::nullopt;
    }
}

// The drawing code selects the item by the enum's integer code, so these numbers have to equal the
// codes of ZRShowResultsType.
std::optional<ZRShowResultsType> showResultsForTag(int tag)
{
    switch (tag) {
    case 0:
        return ZRShowResultsType::afterPolling;
    case 1:
        return ZRShowResultsType::duringPolling;
    case 2:
        return ZRShowResultsType::hide;
    default:
        return std::nullopt;
    }
}

// Tied to the integer codes of ZRChartValueFormatType in the same way.
std::optional<ZRChartValueFormatType> chartValueFormatForTag(int tag)
{
    switch (tag) {
    case 0:
        return ZRChartValueFormatType::percent;
    case 1:
        return ZRChartValueFormatType::count;
    default:
        return std::nullopt;
    }
}

// Tags 0 to 3 are the effects; any other tag means the first reveal effect.
QMAnimationEffect animationEffectForTag(int tag)
{
    return tag >= 0 && tag <= 3 ? animationEffectFromCode(tag) : QMAnimationEffect::fade;
}

} // namespace

// --- Radio buttons, check boxes, pop-ups ------------------------------------------------------

void ZRQuestionTaskPaneViewController::radioButtonChanged(QRadioButton* sender)
{
    endEditing();
    // A click on the correct answer leaves it correct.
    sender->setChecked(true);
    // The tag property holds the answer's index, which serves both the model and the list of
    // buttons.
    const int index = sender->property("tag").toInt();
    // The other answers are cleared by hand, because no updateUI follows to redraw them from the
    // model.
    clearMCCorrectAnswers(index);
    if (m_selectedQuestions)
        m_selectedQuestions->setCorrectAnswer(index, sender->isChecked(), true);
    m_clearCorrectAnswerButton->setEnabled(true);
}

// Handles three groups: answer boxes, the three join options, and single settings. Only the last
// group redraws the pane, since those settings can change which other controls are shown; the
// first two keep their own boxes up to date.
void ZRQuestionTaskPaneViewController::checkBoxChanged(QCheckBox* sender)
{
    endEditing();
    // A click never leaves a box mixed.
    sender->setTristate(false);
    // Qt steps a three-state box from mixed to checked, so the first click on a mixed setting
    // turns it on for the whole selection.
    const bool on = isOn(sender);
    bool redraw = true;
    // The position in the list is the answer's index, so the order of these boxes must match the
    // order of the answers.
    const auto answer =
        std::find(m_correctAnswerCorrectCheckboxes.begin(), m_correctAnswerCorrectCheckboxes.end(), sender);
    if (answer != m_correctAnswerCorrectCheckboxes.end()) {
        redraw = false;
        if (m_selectedQuestions)
            m_selectedQuestions->setCorrectAnswer(int(answer - m_correctAnswerCorrectCheckboxes.begin()), on, false);
    } else if (sender == m_joinCodeCheckbox || sender == m_qRCodeCheckbox || sender == m_clickerChannelCheckbox) {
        redraw = false;
        joinOptionChanged(sender);
    } else if (m_selectedQuestions) {
        ZRSelectedQuestions& model = *m_selectedQuestions;
        if (sender == m_correctAnswerIndicatorCheckbox)
            model.setCorrectAnswerIndicators(on);
        else if (sender == m_requireAllCorrectCheckbox)
            model.setRequireAllCorrect(on);
        else if (sender == m_countdownTimerCheckbox)
            model.setHasCountdownTimer(on);
        else if (sender == m_caseSensitiveCheckbox)
            model.setCaseSensitive(on);
        else if (sender == m_wordCloudCaseSensitiveCheckbox)
            model.setWordCloudCaseSensitive(on);
        else if (sender == m_anonymousCheckbox)
            model.setAnonymous(on);
        else if (sender == m_firstResponseOnlyCheckbox)
            model.setFirstResponseOnly(on);
        else if (sender == m_showAdvancedScoringCheckbox) {
            // The flag is stored first because updateAdvancedScoring reads it from the model to
            // decide which way the points move.
            model.setShowAdvancedScoring(on);
            updateAdvancedScoring();
        }
    }
    // Asked of the model after the write, so clearing the last correct answer disables the button
    // at once.
    if (m_selectedQuestions)
        m_clearMultipleSelectCorrectAnswerButton->setEnabled(m_selectedQuestions->hasCorrectAnswers());
    if (redraw)
        updateUI();
}

// At least one of the three join options stays on: clearing the last one puts the boxes back
// from the slides and writes nothing.
void ZRQuestionTaskPaneViewController::joinOptionChanged(QCheckBox* sender)
{
    if (!m_selectedQuestions)
        return;
    ZRSelectedQuestions& model = *m_selectedQuestions;
    // Looks at the boxes and not at the model, since the click has already changed the box while
    // the model still holds the old value.
    if (!isOn(m_joinCodeCheckbox) && !isOn(m_qRCodeCheckbox) && !isOn(m_clickerChannelCheckbox)) {
        const std::pair<QCheckBox*, std::optional<bool>> stored[] = {
            {m_joinCodeCheckbox, model.joinCode()},
            {m_qRCodeCheckbox, model.qRCode()},
            {m_clickerChannelCheckbox, model.clickerChannel()}};
        // An option on which the slides disagree has no stored value, and its box is left as it
        // is.
        for (const auto& [box, value] : stored)
            if (value)
                box->setChecked(*value);
        return;
    }
    // Writes just the option that was clicked, so a mixed value in the other two is not flattened.
    // The last branch assumes the clicker box, so the sender must be one of the three.
    const bool on = isOn(sender);
    if (sender == m_joinCodeCheckbox)
        model.setJoinCode(on);
    else if (sender == m_qRCodeCheckbox)
        model.setQRCode(on);
    else
        model.setClickerChannel(on);
}

// Maps the chosen tag to a setting and redraws in any case. A tag that maps to nothing is not
// stored, and the redraw puts the pop-up back to the model's value.
void ZRQuestionTaskPaneViewController::popUpButtonChanged(QComboBox* sender)
{
    endEditing();
    const std::optional<int> tag = selectedTag(sender);
    if (tag && m_selectedQuestions) {
        ZRSelectedQuestions& model = *m_selectedQuestions;
        if (sender == m_chartTypePopUpButton) {
            if (const auto type = chartTypeForTag(*tag))
                model.setChartType(*type);
        } else if (sender == m_scoringOptionPopUpButton) {
            // Tag 0 means an exact value if the field holds text and no scoring if it is empty.
            // The redraw leaves that text alone while a range is shown, so a value entered earlier
            // counts again after switching back.
            if (*tag == 1)
                model.setNumericScoringMethod(ZRNumericScoringMethod::range);
            else if (*tag == 0)
                model.setNumericScoringMethod(m_correctValueTextField->text().isEmpty()
                                                  ? ZRNumericScoringMethod::none
                                                  : ZRNumericScoringMethod::exactValue);
        } else if (sender == m_chartLabelsPopUpButton) {
            // Any other tag is ignored, as a plain comparison with 0 would store it as no bullets.
            if (*tag == 0 || *tag == 1)
                model.setUseBulletsOnChart(*tag == 0);
        } else if (sender == m_chartValuePopUpButton) {
            if (const auto format = chartValueFormatForTag(*tag))
                model.setChartValueFormat(*format);
        } else if (sender == m_showResultsPopUpButton) {
            if (const auto showResults = showResultsForTag(*tag))
                model.setShowResults(*showResults);
        } else if (sender == m_chartColorPopUpButton) {
            if (const auto colorType = chartColorTypeForTag(*tag))
                model.setChartColorType(*colorType);
        } else if (sender == m_answerLabelPopUpButton) {
            // Stored as it is, without a mapping; answerTitles in the drawing code reads the same
            // numbers.
            model.setBulletStyle(*tag);
        } else if (sender == m_itemsToDisplayPopUpButton) {
            // Team leader slides are left out: on their own they show no item count in the pane.
            model.setItemsToDisplayParticipantLeaderSlide(*tag);
            model.setItemsToDisplayInTeamRankingSlide(*tag);
        }
    }
    // One choice goes to all three kinds of leader slide, so a mixed selection ends up with the
    // same effect throughout.
    if (tag && sender == m_animationsPopUpButton) {
        const QMAnimationEffect effect = animationEffectForTag(*tag);
        if (m_selectedQuestions) {
            m_selectedQuestions->setAnimationEffectParticipantLeaderSlide(effect);
            m_selectedQuestions->setAnimationEffectInTeamLeaderSlide(effect);
            m_selectedQuestions->setAnimationEffectInTeamRankingSlide(effect);
        }
        m_previewButton->setEnabled(effect != QMAnimationEffect::none);
    }
    updateUI();
}

// --- Buttons ----------------------------------------------------------------------------------

void ZRQuestionTaskPaneViewController::buttonClicked(QPushButton* sender)
{
    // A borrowed pointer that is null without a selection, hence the test in the branches that use
    // it.
    ZRSelectedQuestions* model = m_selectedQuestions.get();
    if (sender == m_addChartButton) {
        if (model) {
            // The redraw is what replaces the Add Chart container with the chart options.
            model->addChart();
            updateUI();
        }
    } else if (sender == m_resultSlideButton) {
        if (model)
            model->updateResultSlide();
    } else if (sender == m_setDefinedColorsButton) {
        showDefinedColors();
    } else if (sender == m_insertSpotButton || sender == m_clearSpotsButton) {
        // The macros find the slide by the question's guid, so nothing runs without a hotspot
        // question or without a script runner.
        const auto question = model ? model->hotSpotQuestion() : nullptr;
        if (question && m_services.runScript)
            m_services.runScript(sender == m_insertSpotButton
                                     ? ZRPowerPointMacros::addHotSpotAreaToSlide(question->guid())
                                     : ZRPowerPointMacros::clearHotSpotAreasFromSlide(question->guid()));
    } else if (sender == m_clearCorrectAnswerButton || sender == m_clearMultipleSelectCorrectAnswerButton) {
        if (model)
            model->clearCorrectAnswers();
        // The pane is not redrawn here, so the widgets are cleared directly and the clicked button
        // is disabled, as there is nothing left to clear.
        clearMCCorrectAnswers(-1);
        sender->setEnabled(false);
    } else if (sender == m_convertToWordCloudButton) {
        if (model)
            model->convertToWordCloud();
        // Converting changes the slide type, and with it the header, the sections and the visible
        // fields, so the whole pane is drawn again.
        updateUI();
    } else if (sender == m_convertToShortAnswerButton) {
        if (model)
            model->convertToShortAnswer();
        updateUI();
    } else if (sender == m_previewButton) {
        if (m_services.runScript)
            m_services.runScript(ZRPowerPointMacros::previewAnimation());
    }
}

// The colours go to the slides that were selected when the window opened: PowerPoint stays
// usable meanwhile, and a newer selection must not take them. The window holds that selection,
// so Apply still reaches its slides after the pane has moved on.
void ZRQuestionTaskPaneViewController::showDefinedColors()
{
    if (!m_selectedQuestions)
        return;
    // Kept in a member so that the controller outlives this call; it is released when the modal
    // run reports its end.
    m_definedColorsWindowController = std::make_unique<ZRDefinedColorsWindowController>();
    m_definedColorsWindowController->setDefinedColors(
        m_selectedQuestions->definedColors(), m_selectedQuestions->definedLabelColor(),
        [selection = m_selectedQuestions](const QList<std::optional<QColor>>& colors,
                                          const std::optional<QColor>& labelColor) {
            // The colours are written as a full list, but a missing label colour is skipped so
            // that the stored one stays.
            selection->setDefinedColors(colors);
            if (labelColor)
                selection->setDefinedLabelColor(labelColor);
        });
    // The pane may be gone before the window closes. QPointer turns null in that case, and the
    // handler then touches nothing.
    m_definedColorsWindowController->runModal([pane = QPointer<ZRQuestionTaskPaneViewController>(this)] {
        if (pane)
            pane->m_definedColorsWindowController.reset();
    });
}

// --- Text fields ------------------------------------------------------------------------------

void ZRQuestionTaskPaneViewController::controlTextDidEndEditing(QLineEdit* field)
{
    // Passes a finished field to the method with its rules on parsing and limits. A field that
    // matches none of these is ignored.
    if (field == m_countdownTimeTextField)
        countdownFieldDidEndEditing();
    else if (field == m_correctValueTextField)
        correctValueDidEndEditing();
    else if (field == m_minimumValueTextField || field == m_maximumValueTextField)
        rangeFieldDidEndEditing(field);
    else if (field == m_correctPointValueTextField || field == m_incorrectPointValueTextField
             || m_choicePointTextFields.contains(field) || m_multipleSelectPointTextFields.contains(field))
        pointFieldDidEndEditing(field);
}

// Reads the stored value behind a point field. Any field other than the two shared ones is taken
// for an answer field, so it must carry the answer's index in its tag property.
std::optional<double> ZRQuestionTaskPaneViewController::pointsShown(QLineEdit* field) const
{
    if (!m_selectedQuestions)
        return std::nullopt;
    if (field == m_correctPointValueTextField)
        return m_selectedQuestions->correctPoints();
    if (field == m_incorrectPointValueTextField)
        return m_selectedQuestions->incorrectPoints();
    return m_selectedQuestions->points(field->property("tag").toInt());
}

// Stores what reads as a number, then refills the field from the model in every case. Typing 12000
// therefore shows 10000, -3 shows 0, and unreadable text gives way to the stored points.
void ZRQuestionTaskPaneViewController::pointFieldDidEndEditing(QLineEdit* field)
{
    const QString text = field->text().trimmed();
    const std::optional<double> number = ZRNumberFormatters::sharedFormatter().number(text, 1);
    if (!text.isEmpty() && number && m_selectedQuestions) {
        const double points = std::clamp(*number, 0.0, kMaximumPoints);
        if (field == m_correctPointValueTextField) {
            m_selectedQuestions->setCorrectPoints(points);
        } else if (field == m_incorrectPointValueTextField) {
            m_selectedQuestions->setIncorrectPoints(points);
        } else {
            // Answer points are followed by updateQuestionsData, as in updateAdvancedScoring; the
            // shared points above are set without it.
            m_selectedQuestions->setPoints(field->property("tag").toInt(), points);
            m_selectedQuestions->updateQuestionsData();
        }
    }
    field->setText(pointsText(pointsShown(field)));
}

// Accepts whole numbers only. 1500 is stored as 999 and 0 as 1, while an empty field or 2.5 does
// not read and the stored time comes back.
void ZRQuestionTaskPaneViewController::countdownFieldDidEndEditing()
{
    bool read = false;
    const int number = m_countdownTimeTextField->text().trimmed().toInt(&read);
    if (read && m_selectedQuestions)
        m_selectedQuestions->setCountdownTime(std::clamp(number, kMinimumCountdown, kMaximumCountdown));
    const std::optional<int> shown = m_selectedQuestions ? m_selectedQuestions->countdownTime() : std::nullopt;
    m_countdownTimeTextField->setText(shown ? QString::number(*shown) : QString());
}

// A value that does not read changes nothing: the scoring is not switched to an exact value
// that would keep the old one.
void ZRQuestionTaskPaneViewController::correctValueDidEndEditing()
{
    if (!m_selectedQuestions)
        return;
    const QString text = m_correctValueTextField->text();
    // An empty field turns scoring off, the same rule popUpButtonChanged applies to tag 0.
    if (text.isEmpty()) {
        m_selectedQuestions->setNumericScoringMethod(ZRNumericScoringMethod::none);
        return;
    }
    const std::optional<double> value = ZRNumberFormatters::sharedFormatter().number(text, 16);
    if (!value)
        return;
    m_selectedQuestions->setNumericScoringMethod(ZRNumericScoringMethod::exactValue);
    m_selectedQuestions->setCorrectValue(*value);
}

// Stores one bound of the range. The edited field keeps the typed text, and the opposite field is
// refilled from the model, so it shows the bound that holds after the write.
void ZRQuestionTaskPaneViewController::rangeFieldDidEndEditing(QLineEdit* field)
{
    if (!m_selectedQuestions)
        return;
    const ZRNumberFormatters& formatter = ZRNumberFormatters::sharedFormatter();
    const std::optional<double> value = formatter.number(field->text(), 16);
    if (field->text().isEmpty() || !value) {
        // Text that was not stored gives way to the stored bound.
        const double stored =
            field == m_minimumValueTextField ? m_selectedQuestions->minValue() : m_selectedQuestions->maxValue();
        field->setText(formatter.string(stored, 16, 0));
        return;
    }
    if (field == m_minimumValueTextField) {
        m_selectedQuestions->setMinValue(*value);
        m_maximumValueTextField->setText(formatter.string(m_selectedQuestions->maxValue(), 16, 0));
    } else {
        m_selectedQuestions->setMaxValue(*value);
        m_minimumValueTextField->setText(formatter.string(m_selectedQuestions->minValue(), 16, 0));
    }
}

// Trims spaces and tabs at both ends of the keywords but keeps line breaks, which QString::trimmed
// would remove as well. A text that ends in an empty line keeps that line. The view then shows the
// keywords as the model returns them.
void ZRQuestionTaskPaneViewController::textDidEndEditing(QPlainTextEdit* view)
{
    if (view != m_keywordTextView)
        return;
    QString text = view->toPlainText();
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!text.isEmpty() && isBlank(text.front()))
        text.remove(0, 1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    if (m_selectedQuestions)
        m_selectedQuestions->setKeywords(text);
    view->setPlainText(m_selectedQuestions ? m_selectedQuestions->keywords() : QString());
}

// --- Notifications ----------------------------------------------------------------------------

// Any thread: the work goes to the main queue.
void ZRQuestionTaskPaneViewController::notificationCallback(const Notification& notification)
{
    // Compared before queueing, so that other notifications cost the main queue nothing.
    const bool update = notification.name() == kUpdateTaskPaneNotification;
    const bool clickerState = notification.name() == kNotificationRemotePollStateChanged;
    if (!update && !clickerState)
        return;
    // Captures the outcome as a bool, because the notification is a reference that may no longer
    // be valid when the block runs. The lifetime handle is tested before any member is used, as
    // the pane can be destroyed in the meantime.
    Dispatch::main().async([this, guard = m_lifetime.handle(this), update] {
        if (guard.expired())
            return;
        if (update)
            updateUI();
        else
            updateClickerState(true);
    });
}
