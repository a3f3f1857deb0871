/*
 * Redraws the question task pane from the selected questions. updateUI is the entry point: it sets
 * the header, the section titles and the shared controls from m_selectedQuestions, then lets the
 * per-type updates refine them, and finally settles which shared controls show, depending on
 * whether the selection holds a question. An optional without a value appears as a mixed check
 * box, an unselected pop-up or an empty field. Drawing reads the model and changes widgets; the
 * exceptions are updateAdvancedScoring, which moves points in the model, and updateClickerState,
 * which can write the clicker option when asked to.
 */
#include "Task Pane/ZRQuestionTaskPaneViewController.h"

#include "Data Objects/Questions/ZRSelectedQuestions.h"
#include "UI/ZRCustomBox.h"
#include "UI/ZRHeaderTextFieldCell.h"
#include "UI/ZRThemePopUpButtonCell.h"
#include "ZKDataObjects/ZRNumberFormatters.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKUI/ZRThemeButtonCell.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// On or off; mixed for none, the one time a box takes three states.
void showValue(QCheckBox* box, const std::optional<bool>& value)
{
    // While the three-state flag is set, clicks can step a box into the mixed state, so the flag
    // is taken off again as soon as there is a definite value.
    box->setTristate(!value.has_value());
    box->setCheckState(!value ? Qt::PartiallyChecked : *value ? Qt::Checked : Qt::Unchecked);
}

// The item of the tag; no item for none or a tag without an item.
void selectTag(QComboBox* popUp, const std::optional<int>& tag)
{
    popUp->setCurrentIndex(tag ? popUp->findData(*tag) : -1);
}

// No value gives an empty string, which tells a missing number from a stored 0. Points are shown
// with up to 4 fraction digits, numeric answers with up to 16.
QString numberText(const std::optional<double>& value, int maximumFractionDigits)
{
    return value ? ZRNumberFormatters::sharedFormatter().string(*value, maximumFractionDigits, 0) : QString();
}

// Tags are the item data of the chart type pop-up, and chartTypeForTag in the edits maps them
// back, so the two switches must change together. An unknown type gets no tag and leaves the
// pop-up unselected, although the slide still counts as having a chart type.
std::optional<int> chartTypeTag(const std::optional<ZRResultsChartType>& type)
{
    if (!type)
        return std::nullopt;
    switch (*type) {
    case ZRResultsChartType::vertical:
        return 0;
    case ZRResultsChartType::doughnut:
        return 1;
    case ZRResultsChartType::pie:
        return 2;
    case ZRResultsChartType::resultsOnly:
        return 3;
    case ZRResultsChartType::horizontal:
        return 4;
    case ZRResultsChartType::unknown:
        break;
    }
    return std::nullopt;
}

// The counterpart of chartColorTypeForTag in the edits. A tag changed in one of them alone would
// make the pop-up show a different colour type from the one it stores.
std::optional<int> chartColorTag(const std::optional<ZRChartColorType>& type)
{
    if (!type)
        return std::nullopt;
    switch (*type) {
    case ZRChartColorType::scheme:
        return 0;
    case ZRChartColorType::defined:
        return 1;
    case ZRChartColorType::correctIncorrect:
        return 2;
    case ZRChartColorType::correctOnly:
        return 3;
    }
    return std::nullopt;
}

// Uses the enum's own integer as the tag, unlike the two chart switches above. The pop-up items
// must therefore carry the enum codes, and the edits must map the same numbers back to the same
// values.
template <typename T>
std::optional<int> codeOf(const std::optional<T>& value)
{
    return value ? std::optional<int>(int(*value)) : std::nullopt;
}

// The titles of the ten correct-answer buttons in a bullet style.
QStringList answerTitles(int bulletStyle)
{
    // Style 0 counts from 1 to 10, style 1 from 0 to 9, style 3 runs from a to j, and other styles
    // run from A to J. For the third answer (i = 2) that gives 3, 2, c or C. Callers index the
    // list up to kAnswerCount, so it must not be shorter than that.
    QStringList titles;
    for (int i = 0; i < 10; ++i) {
        switch (bulletStyle) {
        case 0:
            titles << QString::number(i + 1);
            break;
        case 1:
            titles << QString::number(i);
            break;
        case 3:
            titles << QString(QChar(u'a' + i));
            break;
        default:
            titles << QString(QChar(u'A' + i));
            break;
        }
    }
    return titles;
}

// The singular form also covers 0; the plural starts at 2. The number replaces %1 after
// translation, so a translated title has to keep that marker.
QString sectionTitle(const char* singular, const char* plural, int n)
{
    return ZRQuestionTaskPaneViewController::tr(n < 2 ? singular : plural).arg(n);
}

} // namespace

// Draws the whole pane again from the model. The order of the steps matters, because later steps
// override the visibility that earlier ones set. Without a selection it clears the header, hides
// the two containers below and leaves the other controls as they were.
void ZRQuestionTaskPaneViewController::updateUI()
{
    // These start hidden because the per-type updates further down show them when a slide
    // qualifies but do not hide them. Without this step an Add Chart button from the previous
    // selection would stay.
    m_addChartContainer->setHidden(true);
    m_resultSlideContainer->setHidden(true);
    if (!m_selectedQuestions) {
        m_headerLabel->clear();
        return;
    }
    const ZRSelectedQuestions& model = *m_selectedQuestions;
    const int count = model.count();
    QString header;
    // Several slides share one title whatever their types. A count of 0, or a single slide of a
    // kind not listed here, leaves the header empty.
    if (count >= 2)
        header = tr("Multiple Slide Settings", "multiple slide settings header label");
    else if (count == 1 && model.choiceQuestionCount() == 1)
        header = model.multipleResponses().value_or(false) ? tr("Multiple Select", "multiple choice header label")
            : model.isTrueFalse()                          ? tr("True/False", "multiple choice header label")
                                                           : tr("Multiple Choice", "multiple choice header label");
    else if (count == 1 && model.shortAnswerCount() == 1)
        header = tr("Short Answer", "short answer header label");
    else if (count == 1 && model.wordCloudCount() == 1)
        header = tr("Word Cloud", "wordcloud header label");
    else if (count == 1 && model.numericResponseCount() == 1)
        header = tr("Numeric", "numeric response header label");
    else if (count == 1 && model.hotSpotCount() == 1)
        header = tr("Hotspot", "hotspot header label");
    else if (count == 1 && model.participantLeaderSlideCount() == 1)
        header = tr("Participant Leaders", "Participant Leaders header label");
    else if (count == 1 && model.teamLeaderSlideCount() == 1)
        header = tr("Team Leaders", "Team Leaders header label");
    else if (count == 1 && model.teamRankingSlideCount() == 1)
        header = tr("Team Ranking", "Team Ranking header label");
    else if (count == 1 && model.joinSlideCount() == 1)
        header = tr("Join Slide", "Join Slide header label");
    m_headerLabel->setText(header);

    updateSections();

    m_anonymousCheckbox->setHidden(false);
    showValue(m_anonymousCheckbox, model.anonymous());
    showValue(m_firstResponseOnlyCheckbox, model.firstResponseOnly());
    showValue(m_showAdvancedScoringCheckbox, model.showAdvancedScoring());
    // A mixed value counts as off here, so the shared correct and incorrect points stay in use
    // unless the whole selection reports advanced scoring.
    const bool advancedScoring = model.showAdvancedScoring().value_or(false);
    if (!advancedScoring && model.isAnyQuestionSelected())
        m_pointValueContainer->setHidden(!model.showPoints());
    m_assignCorrectPointValueLabel->setHidden(false);
    m_correctPointValueTextField->setHidden(false);
    m_correctPointValueTextField->setText(numberText(model.correctPoints(), 4));
    m_incorrectPointValueTextField->setText(numberText(model.incorrectPoints(), 4));
    m_answerLabelView->setHidden(!model.showBullets());
    selectTag(m_answerLabelPopUpButton, model.bulletStyle());

    m_countdownTimerContainerView->setHidden(false);
    showValue(m_countdownTimerCheckbox, model.hasCountdownTimer());
    const std::optional<int> countdown = model.countdownTime();
    m_countdownTimeTextField->setText(countdown ? QString::number(*countdown) : QString());
    // Reads the check box just set above, so it has to follow it. A mixed box leaves the time
    // editable; only a definite off disables the field.
    m_countdownTimeTextField->setEnabled(m_countdownTimerCheckbox->checkState() != Qt::Unchecked);

    m_chartContainerGroup2->setHidden(!model.chartValuesVisible() && !model.chartColorsVisible());
    m_chartColorsContainer->setHidden(!model.chartColorsVisible());
    selectTag(m_chartColorPopUpButton, chartColorTag(model.chartColorType()));
    m_definedColorContainer->setHidden(!model.showDefinedColors());
    m_showResultsView->setHidden(false);
    selectTag(m_showResultsPopUpButton, codeOf(model.showResults()));
    // Has to come before the per-type updates, which hide this container again for a single slide
    // without a chart.
    m_chartValueContainer->setHidden(!model.chartValuesVisible());
    selectTag(m_chartValuePopUpButton, codeOf(model.chartValueFormat()));

    // The first kind of leader slide that reports a value fills the pop-up: participant leaders,
    // then team leaders, then team rankings. The animation below follows the same order. If
    // participant leaders report nothing and team leaders report 5, the pop-up looks for tag 5.
    std::optional<int> items = model.itemsToDisplayParticipantLeaderSlide();
    if (!items)
        items = model.itemsToDisplayInTeamLeaderSlide();
    if (!items)
        items = model.itemsToDisplayInTeamRankingSlide();
    selectTag(m_itemsToDisplayPopUpButton, items);
    std::optional<QMAnimationEffect> effect = model.animationEffectParticipantLeaderSlide();
    if (!effect)
        effect = model.animationEffectInTeamLeaderSlide();
    if (!effect)
        effect = model.animationEffectInTeamRankingSlide();
    selectTag(m_animationsPopUpButton, codeOf(effect));

    showValue(m_joinCodeCheckbox, model.joinCode());
    showValue(m_qRCodeCheckbox, model.qRCode());
    showValue(m_clickerChannelCheckbox, model.clickerChannel());
    // Evaluated after the animation pop-up has been filled. Neither an empty selection nor tag 0
    // leaves anything to preview.
    m_previewButton->setEnabled(m_animationsPopUpButton->currentIndex() >= 0
                                && m_animationsPopUpButton->currentData().toInt() != 0);

    // The per-type updates build on the shared state set above: they hide chart options that a
    // slide without a chart cannot use and show the Add Chart container in their place.
    updateMultipleChoiceFields();
    updateShortAnswerFields();
    updateNumericResponseFields();
    updateHotSpotFields();

    const bool anyQuestion = model.isAnyQuestionSelected();
    // Without a question in the selection these controls are hidden, whatever the steps above
    // decided for them.
    for (QWidget* control :
         {static_cast<QWidget*>(m_anonymousCheckbox), m_chartContainerGroup1, m_chartContainerGroup2,
          static_cast<QWidget*>(m_correctAnswerIndicatorCheckbox), m_countdownTimerContainerView, m_showResultsView})
        if (!anyQuestion)
            control->setHidden(true);
    // Comes after the per-type updates so that it has the last word on the shared containers. The
    // separate chart type, chart label and chart value containers are not touched here and keep
    // the state those updates gave them.
    if (anyQuestion) {
        m_anonymousCheckbox->setHidden(false);
        if (!advancedScoring)
            m_pointValueContainer->setHidden(false);
        m_chartContainerGroup1->setHidden(false);
        m_chartContainerGroup2->setHidden(false);
        m_correctAnswerIndicatorCheckbox->setHidden(false);
        m_countdownTimerContainerView->setHidden(false);
        m_showResultsView->setHidden(false);
        m_firstResponseOnlyCheckbox->setHidden(!model.showFirstResponseOnlyCheckbox());
        // updateMCCorrectAnswerFields has hidden this box by now, and it comes back for a single
        // slide only. Switching the scoring of several slides at once is therefore not offered.
        m_showAdvancedScoringCheckbox->setHidden(!(count == 1 && model.showAdvancedScoringCheckbox()));
        // Shows the per-answer points; moving points between the two kinds of scoring is the
        // advanced-scoring edit's, so a redraw never writes.
        for (QLineEdit* field : m_choicePointTextFields + m_multipleSelectPointTextFields)
            field->setText(numberText(model.points(field->property("tag").toInt()), 4));
        // With advanced scoring the points belong to the individual answers, so the shared correct
        // and incorrect fields give way to the fields beside the answers.
        if (advancedScoring)
            m_pointValueContainer->setHidden(true);
    } else {
        m_firstResponseOnlyCheckbox->setHidden(true);
        m_showAdvancedScoringCheckbox->setHidden(true);
        m_pointValueContainer->setHidden(true);
    }

    updateLeaderSlidesFields();
    updateJoinInfoOptions();
}

// Splits the pane into titled sections when the selection mixes slide types. It uses
// m_selectedQuestions without a check, so it may run only while there is a selection; updateUI
// returns earlier when there is none.
void ZRQuestionTaskPaneViewController::updateSections()
{
    const ZRSelectedQuestions& model = *m_selectedQuestions;
    const bool several = model.multipleTypesSelected();
    struct Section {
        QWidget* container;
        QLabel* label;
        int n;
        const char* singular;
        const char* plural;
    };
    const Section sections[] = {{m_scoringSettingsContainer, m_scoringSettingsLabel, model.count(),
                                 "Scoring Settings (%1 Slide)", "Scoring Settings (%1 Slides)"},
                                {m_multipleChoiceSettingsContainer, m_multipleChoiceSettingsLabel,
                                 model.choiceQuestionCount(), "Multiple Choice (%1 Slide)",
                                 "Multiple Choice (%1 Slides)"},
                                {m_shortAnswerSettingsContainer, m_shortAnswerSettingsLabel, model.shortAnswerCount(),
                                 "Short Answer (%1 Slide)", "Short Answer (%1 Slides)"},
                                {m_wordCloudSettingsContainer, m_wordCloudSettingsLabel, model.wordCloudCount(),
                                 "Word Cloud (%1 Slide)", "Word Cloud (%1 Slides)"},
                                {m_numericResponseSettingsContainer, m_numericResponseSettingsLabel,
                                 model.numericResponseCount(), "Numeric (%1 Slide)", "Numeric (%1 Slides)"},
                                {m_hotSpotSettingsContainer, m_hotSpotSettingsLabel, model.hotSpotCount(),
                                 "Hotspot (%1 Slide)", "Hotspot (%1 Slides)"}};
    for (const Section& section : sections) {
        // Titles are written just when they will be seen. Two choice slides and one short answer
        // give "Scoring Settings (3 Slides)", "Multiple Choice (2 Slides)" and "Short Answer (1
        // Slide)", while the sections with a count of 0 stay hidden.
        if (several)
            section.label->setText(sectionTitle(section.singular, section.plural, section.n));
        // The scoring section applies to the whole selection, so it does not depend on the count
        // of one slide type.
        const bool always = section.container == m_scoringSettingsContainer;
        section.container->setHidden(!several || (!always && section.n == 0));
    }
    m_otherSettingsContainer->setHidden(!several);
}

// Sets the correct answers first, then the chart options and the result slide button. It relies on
// updateUI having hidden the Add Chart and result slide containers beforehand, since it does not
// hide them itself.
void ZRQuestionTaskPaneViewController::updateMultipleChoiceFields()
{
    if (!m_selectedQuestions)
        return;
    const ZRSelectedQuestions& model = *m_selectedQuestions;
    updateMCCorrectAnswerFields();
    if (!model.showMCChartOptions()) {
        m_chartLabelsContainer->setHidden(true);
        m_chartContainerGroup1->setHidden(true);
        m_chartTypeContainer->setHidden(true);
    } else {
        m_chartLabelsContainer->setHidden(!model.chartLabelsVisible());
        m_chartContainerGroup1->setHidden(false);
        m_chartTypeContainer->setHidden(false);
        const std::optional<bool> bullets = model.useBulletsOnChart();
        // Tag 0 stands for bullets on the chart and tag 1 for none; popUpButtonChanged reads the
        // tags the same way. Slides that disagree select no item.
        selectTag(m_chartLabelsPopUpButton, bullets ? std::optional<int>(*bullets ? 0 : 1) : std::nullopt);
        const std::optional<ZRResultsChartType> chartType = model.chartType();
        selectTag(m_chartTypePopUpButton, chartTypeTag(chartType));
        // On a single slide a missing chart type means there is no chart, so the chart options are
        // replaced by the Add Chart container. With several slides a missing type may just mean
        // that they differ, hence the count test.
        if (!chartType && model.count() == 1) {
            m_addChartContainer->setHidden(false);
            m_chartContainerGroup1->setHidden(true);
            m_chartTypeContainer->setHidden(true);
            m_chartLabelsContainer->setHidden(true);
            m_chartValueContainer->setHidden(true);
        }
    }
    if (model.count() == 1 && model.choiceQuestionCount() == 1) {
        m_resultSlideContainer->setHidden(false);
        m_resultSlideButton->setText(model.selectedQuestionHasResultSlide()
                                         ? tr("Remove Result Slide", "remove result slide button text")
                                         : tr("Add Result Slide", "add result slide button text"));
    }
}

// Clears the way for the update below, which shows at most one of the two answer containers. The
// advanced scoring box goes too and is brought back by updateUI.
void ZRQuestionTaskPaneViewController::hideAllMCCorrectAnswerFields()
{
    m_multipleChoiceCorrectAnswerContainer->setHidden(true);
    m_multipleSelectCorrectAnswerContainer->setHidden(true);
    m_showAdvancedScoringCheckbox->setHidden(true);
}

// Shows either the radio button rows or the check box rows, depending on whether the selection
// takes multiple responses; a mixed value falls back to radio buttons. Everything starts hidden,
// so a selection without answers to show leaves neither set behind.
void ZRQuestionTaskPaneViewController::updateMCCorrectAnswerFields()
{
    hideAllMCCorrectAnswerFields();
    if (!m_selectedQuestions)
        return;
    const ZRSelectedQuestions& model = *m_selectedQuestions;
    if (model.showMCAnswers()) {
        const bool advancedScoring = model.showAdvancedScoring().value_or(false);
        // Advanced scoring adds a point field to the answers, so they are stacked top to bottom
        // instead of running left to right.
        const auto direction = advancedScoring ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
        const bool multipleSelect = model.multipleResponses().value_or(false);
        ZRCustomBox* container =
            multipleSelect ? m_multipleSelectCorrectAnswerContainer : m_multipleChoiceCorrectAnswerContainer;
        container->setHidden(false);
        if (multipleSelect)
            updateCorrectCheckBoxTitles();
        else
            updateCorrectRadioButtonTitles();
        const auto& rows = multipleSelect ? m_multipleSelectAnswerGroups : m_choiceAnswerGroups;
        for (int i = 0; i < kAnswerCount; ++i)
            rows.at(i)->setHidden(!model.answerVisible(i));
        QWidget* answers = multipleSelect ? m_multipleSelectAnswersGroup : m_choiceAnswersGroup;
        // The cast is unchecked: both answer groups must have been built with a QBoxLayout or a
        // class derived from it.
        static_cast<QBoxLayout*>(answers->layout())->setDirection(direction);
        // After the point fields, the two halves of the answers are shown or hidden by their first
        // answer, index 0 or 5. With answers 0 to 4 visible only the first half shows; a visible
        // answer 5 brings in the second.
        showAdvancedPointTextFields(advancedScoring);
        (multipleSelect ? m_correctAnswerGroup1 : m_correctAnswerRadioGroup1)->setHidden(!model.answerVisible(0));
        (multipleSelect ? m_correctAnswerGroup2 : m_correctAnswerRadioGroup2)->setHidden(!model.answerVisible(5));
        // Goes through hidden rows as well, so that no tick from the previous question survives in
        // a row that is shown again later.
        for (int i = 0; i < kAnswerCount; ++i) {
            if (multipleSelect)
                m_correctAnswerCorrectCheckboxes.at(i)->setChecked(model.answerCorrect(i));
            else
                m_correctAnswerCorrectRadioButtons.at(i)->setChecked(model.answerCorrect(i));
        }
        (multipleSelect ? m_clearMultipleSelectCorrectAnswerButton : m_clearCorrectAnswerButton)
            ->setEnabled(model.hasCorrectAnswers());
    }
    m_correctAnswerIndicatorCheckbox->setHidden(!model.showCorrectAnswerIndicators());
    showValue(m_correctAnswerIndicatorCheckbox, model.correctAnswerIndicators());
    m_requireAllCorrectCheckbox->setHidden(!model.showRequireAllCorrect());
    showValue(m_requireAllCorrectCheckbox, model.requireAllCorrect());
}

// Labels the buttons in the current bullet style. If the slides differ in style, or no answers are
// shown, the previous titles stay, because there is no single style to draw.
void ZRQuestionTaskPaneViewController::updateCorrectRadioButtonTitles()
{
    const std::optional<int> style = m_selectedQuestions ? m_selectedQuestions->bulletStyle() : std::nullopt;
    if (!m_selectedQuestions || !m_selectedQuestions->showMCAnswers() || !style)
        return;
    const QStringList titles = answerTitles(*style);
    for (int i = 0; i < kAnswerCount; ++i)
        m_correctAnswerCorrectRadioButtons.at(i)->setText(titles.at(i));
}

// The same for the check boxes of multiple select questions; answerTitles keeps both sets of
// labels alike.
void ZRQuestionTaskPaneViewController::updateCorrectCheckBoxTitles()
{
    const std::optional<int> style = m_selectedQuestions ? m_selectedQuestions->bulletStyle() : std::nullopt;
    if (!m_selectedQuestions || !m_selectedQuestions->showMCAnswers() || !style)
        return;
    const QStringList titles = answerTitles(*style);
    for (int i = 0; i < kAnswerCount; ++i)
        m_correctAnswerCorrectCheckboxes.at(i)->setText(titles.at(i));
}

// Switches the point fields of both answer sets, not just the visible one, so the hidden set is
// already right when the question type changes.
void ZRQuestionTaskPaneViewController::showAdvancedPointTextFields(bool show)
{
    for (int i = 0; i < kAnswerCount; ++i) {
        m_choicePointGroups.at(i)->setHidden(!show);
        m_multipleSelectPointGroups.at(i)->setHidden(!show);
    }
}

// Covers short answers and word clouds. Values are loaded only into controls that are shown; a
// hidden control keeps its old content until it is needed again.
void ZRQuestionTaskPaneViewController::updateShortAnswerFields()
{
    if (!m_selectedQuestions)
        return;
    const ZRSelectedQuestions& model = *m_selectedQuestions;
    m_keywordContainerView->setHidden(!model.showKeywords());
    if (model.showKeywords())
        m_keywordTextView->setPlainText(model.keywords());
    m_caseSensitiveCheckbox->setHidden(!model.showCaseSensitive());
    if (model.showCaseSensitive())
        showValue(m_caseSensitiveCheckbox, model.caseSensitive());
    m_wordCloudCaseSensitiveCheckbox->setHidden(!model.showWordCloudCaseSensitive());
    if (model.showWordCloudCaseSensitive())
        showValue(m_wordCloudCaseSensitiveCheckbox, model.wordCloudCaseSensitive());
    m_convertToWordCloudContainer->setHidden(!model.showConvertToWordCloud());
    m_convertToShortAnswerContainer->setHidden(!model.showConvertToShortAnswer());
    // A single short answer without a chart gets the Add Chart container. The value format is
    // hidden because there is no chart to apply it to.
    if (model.count() == 1 && model.shortAnswerCount() == 1 && !model.hasChart()) {
        m_addChartContainer->setHidden(false);
        m_chartValueContainer->setHidden(true);
    }
}

// Shows either one correct value or a minimum and maximum, never both. When numeric scoring does
// not apply, both are hidden.
void ZRQuestionTaskPaneViewController::updateNumericResponseFields()
{
    if (!m_selectedQuestions)
        return;
    const ZRSelectedQuestions& model = *m_selectedQuestions;
    const bool shown = model.showNumericResponseScoring();
    m_scoringOptionLabel->setHidden(!shown);
    m_scoringOptionContainerView->setHidden(!shown);
    if (shown) {
        const std::optional<ZRNumericScoringMethod> method = model.numericScoringMethod();
        const bool range = method == ZRNumericScoringMethod::range;
        m_correctValueTextField->setHidden(range);
        m_rangeView->setHidden(!range);
        // The pop-up has two items for three methods: tag 1 is a range, while tag 0 covers both an
        // exact value and no scoring. Whether the value field holds text tells those two apart,
        // here and in the edits.
        selectTag(m_scoringOptionPopUpButton, range ? 1 : 0);
        if (range) {
            m_minimumValueTextField->setText(numberText(model.minValue(), 16));
            m_maximumValueTextField->setText(numberText(model.maxValue(), 16));
        } else {
            // A correct value left in the model is not shown unless the method is exactValue;
            // otherwise the filled field would look like active scoring.
            const bool exact = method == ZRNumericScoringMethod::exactValue;
            m_correctValueTextField->setText(exact ? numberText(model.correctValue(), 16) : QString());
        }
    } else {
        m_correctValueTextField->setHidden(true);
        m_rangeView->setHidden(true);
    }
    if (model.count() == 1 && model.numericResponseCount() == 1 && !model.hasChart()) {
        m_addChartContainer->setHidden(false);
        m_chartValueContainer->setHidden(true);
    }
}

// Does nothing without a selection, so the container then keeps its last state.
void ZRQuestionTaskPaneViewController::updateHotSpotFields()
{
    if (m_selectedQuestions)
        m_hotSpotContainerView->setHidden(!m_selectedQuestions->showHotSpotButtons());
}

// Moves points between the answers and the correct/incorrect points when advanced scoring is
// switched, and writes every selected question back. Only the advanced-scoring edit runs it.
void ZRQuestionTaskPaneViewController::updateAdvancedScoring()
{
    if (!m_selectedQuestions)
        return;
    ZRSelectedQuestions& model = *m_selectedQuestions;
    // The caller must already have stored the new setting, because the direction of the move is
    // read from it. Slides that disagree give no direction, and nothing is changed.
    const std::optional<bool> advanced = model.showAdvancedScoring();
    if (!advanced)
        return;
    // Point fields are used when the whole selection is multiple select or the whole selection is
    // multiple choice. For other selections the list stays empty and no answer points are moved.
    QList<QLineEdit*> fields;
    if (model.multipleSelectCount() == model.count())
        fields = m_multipleSelectPointTextFields;
    else if (model.multipleChoiceCount() == model.count())
        fields = m_choicePointTextFields;
    std::optional<double> highestCorrect;
    std::optional<double> lowestIncorrect;
    // Cleared up front, because the loop below skips rows without an answer and would leave their
    // old text standing.
    for (QLineEdit* field : fields)
        field->clear();
    for (QLineEdit* field : fields) {
        const int t = field->property("tag").toInt();
        // A row without an answer has no points to move.
        if (!model.answerVisible(t))
            continue;
        const std::optional<double> points = model.points(t);
        const bool correct = model.answerCorrect(t);
        if (*advanced) {
            // Points an answer already has are kept; the shared values fill the gaps. With 5
            // correct and 0 incorrect points, a correct answer without points gets 5 and a wrong
            // one 0.
            if (!points) {
                const std::optional<double> fallback =
                    correct && model.correctPoints() ? model.correctPoints() : model.incorrectPoints();
                if (fallback)
                    model.setPoints(t, fallback);
            }
            field->setText(numberText(model.points(t), 4));
            continue;
        }
        // Going back, the highest points of a correct answer and the lowest of a wrong one become
        // the shared values. Correct answers with 5 and 8 and wrong ones with 1 and 2 give 8 and
        // 1. The correct maximum never drops below 0.
        if (points) {
            if (correct)
                highestCorrect = highestCorrect ? std::max(*highestCorrect, *points) : std::max(*points, 0.0);
            else
                lowestIncorrect = lowestIncorrect ? std::min(*lowestIncorrect, *points) : *points;
        }
        model.setPoints(t, std::nullopt);
    }
    // Must follow the loop, which still reads the shared points as its fallback. Zeroing them
    // earlier would hand out 0 instead of the real values.
    if (*advanced) {
        model.setCorrectPoints(0);
        model.setIncorrectPoints(0);
        m_pointValueContainer->setHidden(true);
    } else {
        // A result of 0 is not written, so the shared value already in the model stays.
        if (highestCorrect && *highestCorrect != 0)
            model.setCorrectPoints(highestCorrect);
        if (lowestIncorrect && *lowestIncorrect != 0)
            model.setIncorrectPoints(lowestIncorrect);
        m_pointValueContainer->setHidden(false);
    }
    model.updateQuestionsData();
}

// Participant leaders and team rankings offer a number of items and an animation, team leaders the
// animation alone. In a mixed selection the first two win, so the item count stays available.
void ZRQuestionTaskPaneViewController::updateLeaderSlidesFields()
{
    m_itemsToDisplayContainer->setHidden(true);
    m_revealAnimationContainer->setHidden(true);
    if (!m_selectedQuestions)
        return;
    const ZRSelectedQuestions& model = *m_selectedQuestions;
    if (model.showParticipantLeaderOptions() || model.showTeamRankingOptions()) {
        m_itemsToDisplayContainer->setHidden(false);
        m_revealAnimationContainer->setHidden(false);
    } else if (model.showTeamLeaderOptions()) {
        m_revealAnimationContainer->setHidden(false);
    }
}

// Passes false so that a redraw adjusts the clicker box without writing to the slide.
void ZRQuestionTaskPaneViewController::updateJoinInfoOptions()
{
    m_joinInfoOptionsContainer->setHidden(!m_selectedQuestions || m_selectedQuestions->joinSlideCount() == 0);
    updateClickerState(false);
}

// Matches the clicker box to the software settings; missing settings count as no clicker support.
// With updateSlide it also stores the result, but only when a single join slide is selected.
void ZRQuestionTaskPaneViewController::updateClickerState(bool updateSlide)
{
    const bool clickers = m_services.settings && m_services.settings->softwareSettings().clickerSupportEnabled();
    m_clickerChannelCheckbox->setHidden(!clickers);
    // The hidden box is cleared, since joinOptionChanged would otherwise count it as a join option
    // that is still on.
    if (!clickers) {
        m_clickerChannelCheckbox->setTristate(false);
        m_clickerChannelCheckbox->setChecked(false);
    }
    // Takes the same path as a click, including the rule that one join option stays on: if the
    // other two are off and this box was just cleared, nothing is written. That path ends without
    // updateUI, so the call cannot loop back here.
    if (updateSlide && m_selectedQuestions && m_selectedQuestions->joinSlideCount() == 1
        && m_selectedQuestions->count() == 1)
        checkBoxChanged(m_clickerChannelCheckbox);
}

// Clears the widgets of both answer sets except for one index; -1 matches no answer and clears
// them all. The model is left alone, so callers update it themselves.
void ZRQuestionTaskPaneViewController::clearMCCorrectAnswers(int excludingIndex)
{
    for (int i = 0; i < kAnswerCount; ++i) {
        if (i == excludingIndex)
            continue;
        m_correctAnswerCorrectCheckboxes.at(i)->setChecked(false);
        m_correctAnswerCorrectRadioButtons.at(i)->setChecked(false);
    }
}
