#pragma once

#include "AppKit/ViewController.h"
#include "Foundation/LifetimeGuard.h"
#include "Foundation/ObserverToken.h"
#include "PowerPoint Setup/ZRPowerPointMacro.h"

#include <QColor>
#include <QList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class Notification;
class NotificationCenter;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class ZRCustomBox;
class ZRDefinedColorsWindowController;
class ZRHeaderTextFieldCell;
class ZRLimitingFormatter;
class ZRSelectedQuestions;
class ZRSettingsController;
class ZRThemeButtonCell;
class ZRThemePopUpButtonCell;

// The question options pane: every setting of the question slides selected in PowerPoint, for
// all of them at once and without an Apply button. Each edit goes through the selected
// questions, which write it into each question concerned and push it into its slide; the pane
// then redraws from their combined values (a setting the slides do not share shows as mixed).
//
// The controls, their tags and formatters and the end-editing hook are in this file's source;
// the edit handlers in ...Edits.cpp; the redraw in ...Display.cpp. Every control's objectName is
// its outlet's name. Main thread only, except the notification callback.
class ZRQuestionTaskPaneViewController : public ViewController
{
    Q_OBJECT

public:
    struct Services {
        NotificationCenter* center = nullptr;
        ZRSettingsController* settings = nullptr;
        // Runs a macro of the add-in through the shared proxy.
        std::function<bool(const ZRPowerPointMacro&)> runScript;
    };

    static constexpr int kAnswerCount = 10;
    // The pane's width when it stands beside PowerPoint.
    static constexpr int kDefaultWidth = 300;

    explicit ZRQuestionTaskPaneViewController(Services services, QWidget* parent = nullptr);
    ~ZRQuestionTaskPaneViewController() override;

    const std::shared_ptr<ZRSelectedQuestions>& selectedQuestions() const { return m_selectedQuestions; }
    // The defined-colours window from the press of its button until its colours are applied.
    ZRDefinedColorsWindowController* definedColorsWindowController() const
    {
        return m_definedColorsWindowController.get();
    }
    // Hands the pane the model of a new selection (none for no selection). A text being edited
    // is first committed to the selection it was typed for; then the pane redraws.
    void setSelectedQuestions(const std::shared_ptr<ZRSelectedQuestions>& selectedQuestions);

    // Ends the text edit under way, if any, committing it: what the window's first responder
    // becoming none does.
    void endEditing();

    // Display (…Display.cpp).
    void updateUI();

    // The header and every shown row, unscrolled.
    QSize sizeHint() const override;

protected:
    void viewDidLoad() override;
    void viewDidDisappear() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Set-up.
    void buildControls();
    QWidget* buildScoringRows();
    QWidget* buildChoiceCorrectAnswers();
    QWidget* buildMultipleSelectCorrectAnswers();
    QWidget* buildShortAnswerRows(QBoxLayout* stack);
    QWidget* buildNumericRows();
    QWidget* buildChartRows(QBoxLayout* stack);
    QWidget* buildLeaderRows(QBoxLayout* stack);
    QWidget* buildJoinInfoRows();
    QCheckBox* makeCheckBox(const QString& name, const QString& title);
    QComboBox* makePopUp(const QString& name, const QList<std::pair<int, QString>>& items);
    QLineEdit* makeTextField(const QString& name);
    ZRThemeButtonCell* makeButton(const QString& name, const QString& title, bool primary);
    QWidget* makeSection(const QString& name, QLabel** label);
    void attachFormatter(QLineEdit* field, const std::shared_ptr<ZRLimitingFormatter>& formatter);
    void setUpFormatters();
    void textEdited(QLineEdit* field, const QString& text);
    void beginEditing(QWidget* field);
    void endEditing(QWidget* field);

    // Edits (…Edits.cpp).
    void radioButtonChanged(QRadioButton* sender);
    void checkBoxChanged(QCheckBox* sender);
    void popUpButtonChanged(QComboBox* sender);
    void buttonClicked(QPushButton* sender);
    void controlTextDidEndEditing(QLineEdit* field);
    void textDidEndEditing(QPlainTextEdit* view);
    void notificationCallback(const Notification& notification);
    void pointFieldDidEndEditing(QLineEdit* field);
    void countdownFieldDidEndEditing();
    void correctValueDidEndEditing();
    void rangeFieldDidEndEditing(QLineEdit* field);
    void showDefinedColors();
    void joinOptionChanged(QCheckBox* sender);
    std::optional<double> pointsShown(QLineEdit* field) const;

    // Display (…Display.cpp).
    void updateSections();
    void updateClickerState(bool updateSlide);
    void updateMultipleChoiceFields();
    void updateNumericResponseFields();
    void updateShortAnswerFields();
    void updateCorrectRadioButtonTitles();
    void updateCorrectCheckBoxTitles();
    void showAdvancedPointTextFields(bool show);
    void updateMCCorrectAnswerFields();
    void updateAdvancedScoring();
    void hideAllMCCorrectAnswerFields();
    void updateHotSpotFields();
    void updateLeaderSlidesFields();
    void updateJoinInfoOptions();
    void clearMCCorrectAnswers(int excludingIndex);

    Services m_services;
    LifetimeGuard m_lifetime;
    std::vector<ObserverToken> m_observerTokens;
    std::shared_ptr<ZRSelectedQuestions> m_selectedQuestions;
    std::unique_ptr<ZRDefinedColorsWindowController> m_definedColorsWindowController;
    // The text field or text view being edited, if any.
    QWidget* m_editingField = nullptr;
    std::map<QLineEdit*, std::shared_ptr<ZRLimitingFormatter>> m_formatters;
    // The last text each formatted field accepted.
    std::map<QLineEdit*, QString> m_acceptedTexts;

    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_stackView = nullptr;
    ZRHeaderTextFieldCell* m_headerLabel = nullptr;
    QCheckBox* m_anonymousCheckbox = nullptr;
    QCheckBox* m_firstResponseOnlyCheckbox = nullptr;
    QWidget* m_pointValueContainer = nullptr;
    QLabel* m_assignCorrectPointValueLabel = nullptr;
    QLineEdit* m_correctPointValueTextField = nullptr;
    QLabel* m_assignIncorrectPointValueLabel = nullptr;
    QLineEdit* m_incorrectPointValueTextField = nullptr;
    QWidget* m_answerLabelView = nullptr;
    ZRThemePopUpButtonCell* m_answerLabelPopUpButton = nullptr;
    ZRCustomBox* m_multipleChoiceCorrectAnswerContainer = nullptr;
    QCheckBox* m_showAdvancedScoringCheckbox = nullptr;
    ZRThemeButtonCell* m_clearCorrectAnswerButton = nullptr;
    std::array<QRadioButton*, kAnswerCount> m_correctAnswerCorrectRadioButtons{};
    std::array<QLineEdit*, kAnswerCount> m_choicePoints{};
    QList<QLineEdit*> m_choicePointTextFields;
    QWidget* m_choiceAnswersGroup = nullptr;
    std::array<QWidget*, kAnswerCount> m_choiceAnswerGroups{};
    std::array<QWidget*, kAnswerCount> m_choicePointGroups{};
    QWidget* m_correctAnswerRadioGroup1 = nullptr;
    QWidget* m_correctAnswerRadioGroup2 = nullptr;
    ZRCustomBox* m_multipleSelectCorrectAnswerContainer = nullptr;
    ZRThemeButtonCell* m_clearMultipleSelectCorrectAnswerButton = nullptr;
    std::array<QCheckBox*, kAnswerCount> m_correctAnswerCorrectCheckboxes{};
    QWidget* m_correctAnswerGroup1 = nullptr;
    QWidget* m_correctAnswerGroup2 = nullptr;
    std::array<QLineEdit*, kAnswerCount> m_multipleSelectPoints{};
    QList<QLineEdit*> m_multipleSelectPointTextFields;
    QWidget* m_multipleSelectAnswersGroup = nullptr;
    std::array<QWidget*, kAnswerCount> m_multipleSelectAnswerGroups{};
    std::array<QWidget*, kAnswerCount> m_multipleSelectPointGroups{};
    QCheckBox* m_correctAnswerIndicatorCheckbox = nullptr;
    QCheckBox* m_requireAllCorrectCheckbox = nullptr;
    QWidget* m_countdownTimerContainerView = nullptr;
    QCheckBox* m_countdownTimerCheckbox = nullptr;
    QLineEdit* m_countdownTimeTextField = nullptr;
    QWidget* m_keywordContainerView = nullptr;
    QPlainTextEdit* m_keywordTextView = nullptr;
    QCheckBox* m_caseSensitiveCheckbox = nullptr;
    QCheckBox* m_wordCloudCaseSensitiveCheckbox = nullptr;
    QLabel* m_scoringOptionLabel = nullptr;
    QWidget* m_scoringOptionContainerView = nullptr;
    QComboBox* m_scoringOptionPopUpButton = nullptr;
    QLineEdit* m_correctValueTextField = nullptr;
    QWidget* m_rangeView = nullptr;
    QLineEdit* m_minimumValueTextField = nullptr;
    QLineEdit* m_maximumValueTextField = nullptr;
    QWidget* m_showResultsView = nullptr;
    QComboBox* m_showResultsPopUpButton = nullptr;
    QWidget* m_chartLabelsContainer = nullptr;
    QComboBox* m_chartLabelsPopUpButton = nullptr;
    QWidget* m_chartContainerGroup1 = nullptr;
    QWidget* m_chartTypeContainer = nullptr;
    QComboBox* m_chartTypePopUpButton = nullptr;
    QWidget* m_chartContainerGroup2 = nullptr;
    QWidget* m_chartValueContainer = nullptr;
    QComboBox* m_chartValuePopUpButton = nullptr;
    QWidget* m_scoringSettingsContainer = nullptr;
    QLabel* m_scoringSettingsLabel = nullptr;
    QWidget* m_multipleChoiceSettingsContainer = nullptr;
    QLabel* m_multipleChoiceSettingsLabel = nullptr;
    QWidget* m_shortAnswerSettingsContainer = nullptr;
    QLabel* m_shortAnswerSettingsLabel = nullptr;
    QWidget* m_otherSettingsContainer = nullptr;
    QWidget* m_wordCloudSettingsContainer = nullptr;
    QLabel* m_wordCloudSettingsLabel = nullptr;
    QWidget* m_numericResponseSettingsContainer = nullptr;
    QLabel* m_numericResponseSettingsLabel = nullptr;
    QWidget* m_addChartContainer = nullptr;
    ZRThemeButtonCell* m_addChartButton = nullptr;
    QWidget* m_resultSlideContainer = nullptr;
    ZRThemeButtonCell* m_resultSlideButton = nullptr;
    QWidget* m_chartColorsContainer = nullptr;
    QComboBox* m_chartColorPopUpButton = nullptr;
    QWidget* m_definedColorContainer = nullptr;
    ZRThemeButtonCell* m_setDefinedColorsButton = nullptr;
    QWidget* m_hotSpotSettingsContainer = nullptr;
    QLabel* m_hotSpotSettingsLabel = nullptr;
    ZRCustomBox* m_hotSpotContainerView = nullptr;
    ZRThemeButtonCell* m_insertSpotButton = nullptr;
    ZRThemeButtonCell* m_clearSpotsButton = nullptr;
    QWidget* m_convertToWordCloudContainer = nullptr;
    ZRThemeButtonCell* m_convertToWordCloudButton = nullptr;
    QWidget* m_convertToShortAnswerContainer = nullptr;
    ZRThemeButtonCell* m_convertToShortAnswerButton = nullptr;
    QWidget* m_itemsToDisplayContainer = nullptr;
    QWidget* m_revealAnimationContainer = nullptr;
    QComboBox* m_itemsToDisplayPopUpButton = nullptr;
    QComboBox* m_animationsPopUpButton = nullptr;
    ZRThemeButtonCell* m_previewButton = nullptr;
    ZRCustomBox* m_joinInfoOptionsContainer = nullptr;
    QCheckBox* m_joinCodeCheckbox = nullptr;
    QCheckBox* m_qRCodeCheckbox = nullptr;
    QCheckBox* m_clickerChannelCheckbox = nullptr;
};
