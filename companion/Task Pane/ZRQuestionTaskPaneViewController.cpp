/*
 * Builds and runs a pane of question options: a header above a scrolling column of rows. The
 * constructor creates the controls, mostly through small factory methods that connect each kind to
 * its own handler, and places them in display order. viewDidLoad() then attaches formatters, hides
 * the rows and subscribes to notifications; a new selection is stored and shown through
 * updateUI(). The text controls share one editing state, m_editingField, so an edit ends once,
 * whether by Return, by focus loss or by a change of selection.
 */
#include "Task Pane/ZRQuestionTaskPaneViewController.h"

#include "Data Objects/Questions/ZRSelectedQuestions.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Other Window Controllers/ZRDefinedColorsWindowController.h"
#include "Task Pane/ZRTaskPaneNotifications.h"
#include "UI/ZRCustomBox.h"
#include "UI/ZRHeaderTextFieldCell.h"
#include "UI/ZRThemePopUpButtonCell.h"
#include "ZKDataObjects/QMAnimationEffect.h"
#include "ZKDataObjects/ZRLimitingFormatter.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKUI/ZRThemeButtonCell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Returns a named container with a box layout and no outer margins. The layout is always a
// QBoxLayout, which is what allows callers to cast row->layout() and reach addStretch() and
// stretch factors.
QWidget* makeRow(QWidget* parent, const QString& name, QBoxLayout::Direction direction = QBoxLayout::LeftToRight)
{
    auto* row = new QWidget(parent);
    row->setObjectName(name);
    auto* layout = new QBoxLayout(direction, row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    return row;
}

QLabel* makeLabel(const QString& text, QWidget* parent, const QString& name = {})
{
    auto* label = new QLabel(text, parent);
    // Plain text keeps Qt from guessing that a title is rich text and reading markup into it.
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    return label;
}

// A label and its control side by side in a row of the given name.
QWidget* makeLabelledRow(QWidget* parent, const QString& name, const QString& title, QWidget* control)
{
    QWidget* row = makeRow(parent, name);
    row->layout()->addWidget(makeLabel(title, row));
    // The control arrives with another parent, usually the stack view, and moves into the row
    // here. It then counts as a nested child and is shown or hidden with its row.
    control->setParent(row);
    // QLayout::addWidget() takes no stretch factor, hence the cast. The factor 1 gives the control
    // the width that the label leaves over.
    static_cast<QBoxLayout*>(row->layout())->addWidget(control, 1);
    return row;
}

} // namespace

ZRQuestionTaskPaneViewController::ZRQuestionTaskPaneViewController(Services services, QWidget* parent)
    : ViewController(parent)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("questionOptionsPane"));
    // Runs in the constructor, so every control pointer is set before viewDidLoad() or a caller
    // uses the pane.
    buildControls();
}

ZRQuestionTaskPaneViewController::~ZRQuestionTaskPaneViewController()
{
    // Queued blocks check the guard; observers stop before the controls go.
    m_lifetime.end();
    m_observerTokens.clear();
}

// --- Controls ---------------------------------------------------------------------------------

QCheckBox* ZRQuestionTaskPaneViewController::makeCheckBox(const QString& name, const QString& title)
{
    auto* box = new QCheckBox(title, m_stackView);
    box->setObjectName(name);
    // Qt emits clicked for user actions and not for setChecked(), so code that loads a state into
    // the box does not set off checkBoxChanged().
    connect(box, &QCheckBox::clicked, this, [this, box] { checkBoxChanged(box); });
    return box;
}

QComboBox* ZRQuestionTaskPaneViewController::makePopUp(const QString& name, const QList<std::pair<int, QString>>& items)
{
    auto* popUp = new QComboBox(m_stackView);
    popUp->setObjectName(name);
    // The tag is stored as item data, so a choice can be read by its number whatever its position.
    // In the list of row counts, for example, index 0 holds tag 1.
    for (const auto& [tag, title] : items)
        popUp->addItem(title, tag);
    // Together with the minimum length below, this bases the width hint on eight characters
    // instead of the longest title, so a long translation does not widen the pane.
    popUp->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    popUp->setMinimumContentsLength(8);
    // Like clicked on a check box, activated comes from the user's choice only; setting the
    // current index in code does not call popUpButtonChanged().
    connect(popUp, &QComboBox::activated, this, [this, popUp] { popUpButtonChanged(popUp); });
    return popUp;
}

QLineEdit* ZRQuestionTaskPaneViewController::makeTextField(const QString& name)
{
    auto* field = new QLineEdit(m_stackView);
    field->setObjectName(name);
    // Focus changes reach the pane through eventFilter(), which starts and ends the editing of
    // this field.
    field->installEventFilter(this);
    // textEdited is not emitted by setText(). That lets the handler put back an accepted text
    // without calling itself again.
    connect(field, &QLineEdit::textEdited, this, [this, field](const QString& text) { textEdited(field, text); });
    // Return ends the edit although the field keeps the focus; the next keystroke starts a new
    // edit through textEdited().
    connect(field, &QLineEdit::returnPressed, this, [this, field] { endEditing(field); });
    return field;
}

// The button starts with the parent m_stackView, like the other controls made here; a caller that
// places it in a row or box thereby moves it there.
ZRThemeButtonCell* ZRQuestionTaskPaneViewController::makeButton(const QString& name, const QString& title, bool primary)
{
    auto* button = new ZRThemeButtonCell(title, m_stackView);
    button->setObjectName(name);
    button->setPrimary(primary);
    connect(button, &QPushButton::clicked, this, [this, button] { buttonClicked(button); });
    return button;
}

// A section header: shown while slides of several kinds are selected.
QWidget* ZRQuestionTaskPaneViewController::makeSection(const QString& name, QLabel** label)
{
    QWidget* section = makeRow(m_stackView, name);
    section->setContentsMargins(0, 8, 0, 0);
    QLabel* title = makeLabel({}, section);
    // A caller that passes a pointer gets the label back, named after its section:
    // scoringSettingsContainer gives scoringSettingsLabel. The name is copied first because
    // replace() changes the string in place.
    if (label)
        title->setObjectName(QString(name).replace(QStringLiteral("Container"), QStringLiteral("Label")));
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    section->layout()->addWidget(title);
    if (label)
        *label = title;
    return section;
}

QSize ZRQuestionTaskPaneViewController::sizeHint() const
{
    // Adds up the real content height, since the size hint of a QScrollArea is capped and would
    // come out too small for a long pane. The area has no frame here, so its frame width adds 0.
    const int height =
        m_headerLabel->sizeHint().height() + m_stackView->sizeHint().height() + 2 * m_scrollArea->frameWidth();
    return {kDefaultWidth, height};
}

// The order of the addWidget() calls is the order on screen. Some build methods add several rows
// themselves and return the last one for the caller to add. As an argument is evaluated before the
// call that takes it, those rows still come out in sequence.
void ZRQuestionTaskPaneViewController::buildControls()
{
    auto* paneLayout = new QVBoxLayout(this);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->setSpacing(0);
    m_headerLabel = new ZRHeaderTextFieldCell(this);
    m_headerLabel->setObjectName(QStringLiteral("headerLabel"));
    m_headerLabel->setMinimumHeight(32);
    QFont headerFont = m_headerLabel->font();
    headerFont.setPointSize(headerFont.pointSize() + 2);
    headerFont.setBold(true);
    m_headerLabel->setFont(headerFont);
    paneLayout->addWidget(m_headerLabel);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // The content follows the width of the viewport, which is why the horizontal scroll bar can
    // stay off; only the height scrolls.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent, because setWidget() below hands it to the scroll area. It has to
    // exist before the first factory call, since the factories use it as the parent.
    m_stackView = new QWidget;
    m_stackView->setObjectName(QStringLiteral("stackView"));
    auto* stack = new QVBoxLayout(m_stackView);
    stack->setContentsMargins(12, 8, 12, 12);
    stack->setSpacing(8);
    m_scrollArea->setWidget(m_stackView);
    paneLayout->addWidget(m_scrollArea, 1);

    stack->addWidget(makeSection(QStringLiteral("scoringSettingsContainer"), &m_scoringSettingsLabel));
    // The section has just been appended, so the item at count() - 1 is the one wanted. Adding
    // anything between these two statements would store the wrong widget.
    m_scoringSettingsContainer = stack->itemAt(stack->count() - 1)->widget();
    m_anonymousCheckbox =
        makeCheckBox(QStringLiteral("anonymousCheckbox"), tr("Anonymous responses", "anonymous check box title"));
    stack->addWidget(m_anonymousCheckbox);
    m_firstResponseOnlyCheckbox = makeCheckBox(QStringLiteral("firstResponseOnlyCheckbox"),
                                               tr("Accept first response only", "first response only check box"));
    stack->addWidget(m_firstResponseOnlyCheckbox);
    stack->addWidget(buildScoringRows());
    m_showAdvancedScoringCheckbox = makeCheckBox(QStringLiteral("showAdvancedScoringCheckbox"),
                                                 tr("Points per answer", "advanced scoring check box title"));
    stack->addWidget(m_showAdvancedScoringCheckbox);

    stack->addWidget(makeSection(QStringLiteral("multipleChoiceSettingsContainer"), &m_multipleChoiceSettingsLabel));
    m_multipleChoiceSettingsContainer = stack->itemAt(stack->count() - 1)->widget();
    // This pop-up has a themed class that makePopUp() does not create, so its items, tags and
    // connection are set up by hand in the same way.
    m_answerLabelPopUpButton = new ZRThemePopUpButtonCell(m_stackView);
    m_answerLabelPopUpButton->setObjectName(QStringLiteral("answerLabelPopUpButton"));
    for (const auto& [tag, title] : QList<std::pair<int, QString>>{{0, QStringLiteral("1, 2, 3 ...")},
                                                                   {1, QStringLiteral("0, 1, 2 ...")},
                                                                   {2, QStringLiteral("A, B, C ...")},
                                                                   {3, QStringLiteral("a, b, c ...")}})
        m_answerLabelPopUpButton->addItem(title, tag);
    connect(m_answerLabelPopUpButton, &QComboBox::activated, this,
            [this] { popUpButtonChanged(m_answerLabelPopUpButton); });
    m_answerLabelView = makeLabelledRow(m_stackView, QStringLiteral("answerLabelView"),
                                        tr("Answer labels", "answer label pop-up title"), m_answerLabelPopUpButton);
    stack->addWidget(m_answerLabelView);
    stack->addWidget(buildChoiceCorrectAnswers());
    stack->addWidget(buildMultipleSelectCorrectAnswers());
    m_correctAnswerIndicatorCheckbox =
        makeCheckBox(QStringLiteral("correctAnswerIndicatorCheckbox"),
                     tr("Show correct answer indicator", "correct answer indicator check box title"));
    stack->addWidget(m_correctAnswerIndicatorCheckbox);
    m_requireAllCorrectCheckbox = makeCheckBox(QStringLiteral("requireAllCorrectCheckbox"),
                                               tr("Require all correct answers", "require all correct check box"));
    stack->addWidget(m_requireAllCorrectCheckbox);

    // The builder receives the layout because it appends the earlier short answer and word cloud
    // rows itself. Only its last row is added by this call.
    stack->addWidget(buildShortAnswerRows(stack));
    stack->addWidget(buildNumericRows());

    stack->addWidget(makeSection(QStringLiteral("hotSpotSettingsContainer"), &m_hotSpotSettingsLabel));
    m_hotSpotSettingsContainer = stack->itemAt(stack->count() - 1)->widget();
    m_hotSpotContainerView = new ZRCustomBox(m_stackView);
    m_hotSpotContainerView->setObjectName(QStringLiteral("hotSpotContainerView"));
    m_hotSpotContainerView->setTitle(tr("Correct Areas", "hotspot areas box title"));
    m_insertSpotButton =
        makeButton(QStringLiteral("insertSpotButton"), tr("Add Area", "insert hotspot area button"), true);
    m_clearSpotsButton =
        makeButton(QStringLiteral("clearSpotsButton"), tr("Clear Areas", "clear hotspot areas button"), false);
    auto* spotButtons = new QHBoxLayout;
    spotButtons->addWidget(m_insertSpotButton);
    spotButtons->addWidget(m_clearSpotsButton);
    m_hotSpotContainerView->contentLayout()->addLayout(spotButtons);
    stack->addWidget(m_hotSpotContainerView);

    m_otherSettingsContainer = makeSection(QStringLiteral("otherSettingsContainer"), nullptr);
    // No pointer was passed to makeSection(), so the title is reached as the first item of the
    // section's layout. That item must remain the label for the cast to hold.
    static_cast<QLabel*>(m_otherSettingsContainer->layout()->itemAt(0)->widget())
        ->setText(tr("Other Settings", "other settings header"));
    stack->addWidget(m_otherSettingsContainer);

    m_countdownTimerContainerView = makeRow(m_stackView, QStringLiteral("countdownTimerContainerView"));
    m_countdownTimerCheckbox =
        makeCheckBox(QStringLiteral("countdownTimerCheckbox"), tr("Countdown timer", "countdown check box title"));
    m_countdownTimeTextField = makeTextField(QStringLiteral("countdownTimeTextField"));
    m_countdownTimeTextField->setMaximumWidth(60);
    m_countdownTimerContainerView->layout()->addWidget(m_countdownTimerCheckbox);
    m_countdownTimerContainerView->layout()->addWidget(m_countdownTimeTextField);
    m_countdownTimerContainerView->layout()->addWidget(
        makeLabel(tr("seconds", "countdown unit"), m_countdownTimerContainerView));
    // The stretch takes up the spare width, keeping the check box, field and unit together at the
    // leading edge.
    static_cast<QBoxLayout*>(m_countdownTimerContainerView->layout())->addStretch();
    stack->addWidget(m_countdownTimerContainerView);

    m_showResultsPopUpButton = makePopUp(QStringLiteral("showResultsPopUpButton"),
                                         {{0, tr("After polling", "show results pop-up item")},
                                          {1, tr("During polling", "show results pop-up item")},
                                          {2, tr("Hidden", "show results pop-up item")}});
    m_showResultsView = makeLabelledRow(m_stackView, QStringLiteral("showResultsView"),
                                        tr("Show results", "show results pop-up title"), m_showResultsPopUpButton);
    stack->addWidget(m_showResultsView);

    stack->addWidget(buildChartRows(stack));
    stack->addWidget(buildLeaderRows(stack));
    stack->addWidget(buildJoinInfoRows());
    // Spare height goes below the last row instead of being spread between the rows.
    stack->addStretch();

    // These lists copy pointers out of the arrays that the two correct-answer builders fill, so
    // they can only be made after both have run. setUpFormatters() goes through them later.
    m_choicePointTextFields = QList<QLineEdit*>(m_choicePoints.begin(), m_choicePoints.end());
    m_multipleSelectPointTextFields = QList<QLineEdit*>(m_multipleSelectPoints.begin(), m_multipleSelectPoints.end());
}

// Builds the rows for correct and incorrect points inside one container, so that both can be shown
// or hidden together.
QWidget* ZRQuestionTaskPaneViewController::buildScoringRows()
{
    m_pointValueContainer = makeRow(m_stackView, QStringLiteral("pointValueContainer"), QBoxLayout::TopToBottom);
    // The last two parameters are addresses of members: each call creates one row and stores its
    // label and field through them. The pointers must be written before the lines below can use
    // them.
    const auto addRow = [this](const QString& labelName, const QString& title, const QString& fieldName, QLabel** label,
                               QLineEdit** field) {
        QWidget* row = makeRow(m_pointValueContainer, {});
        *label = makeLabel(title, row, labelName);
        *field = makeTextField(fieldName);
        (*field)->setParent(row);
        (*field)->setMaximumWidth(80);
        row->layout()->addWidget(*label);
        // The stretch between label and field pushes the fields to the far edge, where those of
        // both rows line up.
        static_cast<QBoxLayout*>(row->layout())->addStretch();
        row->layout()->addWidget(*field);
        m_pointValueContainer->layout()->addWidget(row);
    };
    addRow(QStringLiteral("assignCorrectPointValueLabel"), tr("Points for a correct answer", "correct points label"),
           QStringLiteral("correctPointValueTextField"), &m_assignCorrectPointValueLabel,
           &m_correctPointValueTextField);
    addRow(QStringLiteral("assignIncorrectPointValueLabel"),
           tr("Points for an incorrect answer", "incorrect points label"),
           QStringLiteral("incorrectPointValueTextField"), &m_assignIncorrectPointValueLabel,
           &m_incorrectPointValueTextField);
    return m_pointValueContainer;
}

// Builds the single-answer box: one row per possible answer with a radio button and a points
// field, split over two columns. The per-answer arrays filled here let other code reach a control
// by answer index.
QWidget* ZRQuestionTaskPaneViewController::buildChoiceCorrectAnswers()
{
    m_multipleChoiceCorrectAnswerContainer = new ZRCustomBox(m_stackView);
    m_multipleChoiceCorrectAnswerContainer->setObjectName(QStringLiteral("multipleChoiceCorrectAnswerContainer"));
    m_multipleChoiceCorrectAnswerContainer->setTitle(tr("Correct Answer", "correct answer box title"));
    m_choiceAnswersGroup = makeRow(m_multipleChoiceCorrectAnswerContainer, QStringLiteral("choiceAnswersGroup"));
    m_correctAnswerRadioGroup1 =
        makeRow(m_choiceAnswersGroup, QStringLiteral("correctAnswerRadioGroup1"), QBoxLayout::TopToBottom);
    m_correctAnswerRadioGroup2 =
        makeRow(m_choiceAnswersGroup, QStringLiteral("correctAnswerRadioGroup2"), QBoxLayout::TopToBottom);
    m_choiceAnswersGroup->layout()->addWidget(m_correctAnswerRadioGroup1);
    m_choiceAnswersGroup->layout()->addWidget(m_correctAnswerRadioGroup2);
    for (int i = 0; i < kAnswerCount; ++i) {
        // The first five answers go to the first column and the rest to the second. Names count
        // from 1 and tags from 0: i = 4 gives choice5AnswerGroup with tag 4 in the first column,
        // while i = 5 would give choice6AnswerGroup in the second.
        QWidget* group = i < 5 ? m_correctAnswerRadioGroup1 : m_correctAnswerRadioGroup2;
        const QString n = QString::number(i + 1);
        QWidget* row = makeRow(group, QStringLiteral("choice%1AnswerGroup").arg(n));
        auto* radio = new QRadioButton(QString::number(i + 1), row);
        radio->setObjectName(QStringLiteral("correctAnswer%1CorrectRadioButton").arg(n));
        // Keeps the zero-based answer index on the button, so a handler given only the sender can
        // tell which answer was clicked.
        radio->setProperty("tag", i);
        // The pane keeps one correct answer itself; a click on the correct answer leaves it on.
        radio->setAutoExclusive(false);
        connect(radio, &QRadioButton::clicked, this, [this, radio] { radioButtonChanged(radio); });
        QWidget* pointGroup = makeRow(row, QStringLiteral("choice%1PointGroup").arg(n));
        QLineEdit* points = makeTextField(QStringLiteral("choice%1Points").arg(n));
        // makeTextField() creates the field under the stack view. Once moved, it belongs to the
        // point group, which can be hidden without hiding the radio button.
        points->setParent(pointGroup);
        points->setProperty("tag", i);
        points->setMaximumWidth(70);
        pointGroup->layout()->addWidget(makeLabel(tr("Points", "points of one answer"), pointGroup));
        pointGroup->layout()->addWidget(points);
        row->layout()->addWidget(radio);
        static_cast<QBoxLayout*>(row->layout())->addStretch();
        row->layout()->addWidget(pointGroup);
        group->layout()->addWidget(row);
        // One index addresses the button, points field, answer row and point group of the same
        // answer, so these four assignments have to stay in step.
        m_correctAnswerCorrectRadioButtons.at(i) = radio;
        m_choicePoints.at(i) = points;
        m_choiceAnswerGroups.at(i) = row;
        m_choicePointGroups.at(i) = pointGroup;
    }
    m_clearCorrectAnswerButton =
        makeButton(QStringLiteral("clearCorrectAnswerButton"), tr("Clear", "clear correct answers button"), false);
    m_multipleChoiceCorrectAnswerContainer->contentLayout()->addWidget(m_choiceAnswersGroup);
    // Aligning to the left keeps the button at its natural width instead of stretching it across
    // the box.
    m_multipleChoiceCorrectAnswerContainer->contentLayout()->addWidget(m_clearCorrectAnswerButton, 0, Qt::AlignLeft);
    return m_multipleChoiceCorrectAnswerContainer;
}

// Does for several correct answers what buildChoiceCorrectAnswers() does for one. Check boxes
// replace the radio buttons, so any number can be on at once, and a separate set of arrays keeps
// the two boxes independent.
QWidget* ZRQuestionTaskPaneViewController::buildMultipleSelectCorrectAnswers()
{
    m_multipleSelectCorrectAnswerContainer = new ZRCustomBox(m_stackView);
    m_multipleSelectCorrectAnswerContainer->setObjectName(QStringLiteral("multipleSelectCorrectAnswerContainer"));
    m_multipleSelectCorrectAnswerContainer->setTitle(tr("Correct Answers", "correct answers box title"));
    m_multipleSelectAnswersGroup =
        makeRow(m_multipleSelectCorrectAnswerContainer, QStringLiteral("multipleSelectAnswersGroup"));
    m_correctAnswerGroup1 =
        makeRow(m_multipleSelectAnswersGroup, QStringLiteral("correctAnswerGroup1"), QBoxLayout::TopToBottom);
    m_correctAnswerGroup2 =
        makeRow(m_multipleSelectAnswersGroup, QStringLiteral("correctAnswerGroup2"), QBoxLayout::TopToBottom);
    m_multipleSelectAnswersGroup->layout()->addWidget(m_correctAnswerGroup1);
    m_multipleSelectAnswersGroup->layout()->addWidget(m_correctAnswerGroup2);
    for (int i = 0; i < kAnswerCount; ++i) {
        QWidget* group = i < 5 ? m_correctAnswerGroup1 : m_correctAnswerGroup2;
        const QString n = QString::number(i + 1);
        QWidget* row = makeRow(group, QStringLiteral("multipleSelect%1AnswerGroup").arg(n));
        // The connection made by the factory survives the change of parent below. The box gets no
        // tag, unlike the points field in its row, so its answer index comes from its place in
        // m_correctAnswerCorrectCheckboxes.
        QCheckBox* box = makeCheckBox(QStringLiteral("correctAnswer%1CorrectCheckbox").arg(n), QString::number(i + 1));
        box->setParent(row);
        QWidget* pointGroup = makeRow(row, QStringLiteral("multipleSelect%1PointGroup").arg(n));
        QLineEdit* points = makeTextField(QStringLiteral("multipleSelect%1Points").arg(n));
        points->setParent(pointGroup);
        // The tag is the zero-based answer index, while the object name of the same field counts
        // from 1.
        points->setProperty("tag", i);
        points->setMaximumWidth(70);
        pointGroup->layout()->addWidget(makeLabel(tr("Points", "points of one answer"), pointGroup));
        pointGroup->layout()->addWidget(points);
        row->layout()->addWidget(box);
        static_cast<QBoxLayout*>(row->layout())->addStretch();
        row->layout()->addWidget(pointGroup);
        group->layout()->addWidget(row);
        m_correctAnswerCorrectCheckboxes.at(i) = box;
        m_multipleSelectPoints.at(i) = points;
        m_multipleSelectAnswerGroups.at(i) = row;
        m_multipleSelectPointGroups.at(i) = pointGroup;
    }
    m_clearMultipleSelectCorrectAnswerButton = makeButton(QStringLiteral("clearMultipleSelectCorrectAnswerButton"),
                                                          tr("Clear", "clear correct answers button"), false);
    m_multipleSelectCorrectAnswerContainer->contentLayout()->addWidget(m_multipleSelectAnswersGroup);
    m_multipleSelectCorrectAnswerContainer->contentLayout()->addWidget(m_clearMultipleSelectCorrectAnswerButton, 0,
                                                                       Qt::AlignLeft);
    return m_multipleSelectCorrectAnswerContainer;
}

// Appends the short answer rows and then the word cloud rows to the stack, except for the last
// one, which it returns. A caller that dropped the result would lose the button that converts back
// to a short answer from the layout.
QWidget* ZRQuestionTaskPaneViewController::buildShortAnswerRows(QBoxLayout* stack)
{
    stack->addWidget(makeSection(QStringLiteral("shortAnswerSettingsContainer"), &m_shortAnswerSettingsLabel));
    m_shortAnswerSettingsContainer = stack->itemAt(stack->count() - 1)->widget();
    m_keywordContainerView = makeRow(m_stackView, QStringLiteral("keywordContainerView"), QBoxLayout::TopToBottom);
    m_keywordContainerView->layout()->addWidget(
        makeLabel(tr("Correct keywords (separate with ;)", "keywords label"), m_keywordContainerView));
    m_keywordTextView = new QPlainTextEdit(m_keywordContainerView);
    m_keywordTextView->setObjectName(QStringLiteral("keywordTextView"));
    m_keywordTextView->setFixedHeight(60);
    // A QPlainTextEdit has no signal for the end of editing, so the focus events caught by the
    // filter supply it.
    m_keywordTextView->installEventFilter(this);
    // Unlike textEdited on a line edit, textChanged also fires when code sets the text. The focus
    // test keeps such a change from starting an edit while the user is elsewhere.
    connect(m_keywordTextView, &QPlainTextEdit::textChanged, this, [this] {
        if (m_keywordTextView->hasFocus())
            beginEditing(m_keywordTextView);
    });
    m_keywordContainerView->layout()->addWidget(m_keywordTextView);
    stack->addWidget(m_keywordContainerView);
    m_caseSensitiveCheckbox =
        makeCheckBox(QStringLiteral("caseSensitiveCheckbox"), tr("Case sensitive", "case sensitive check box"));
    stack->addWidget(m_caseSensitiveCheckbox);
    m_convertToWordCloudContainer = makeRow(m_stackView, QStringLiteral("convertToWordCloudContainer"));
    m_convertToWordCloudButton = makeButton(QStringLiteral("convertToWordCloudButton"),
                                            tr("Convert to Word Cloud", "convert to word cloud button"), false);
    m_convertToWordCloudContainer->layout()->addWidget(m_convertToWordCloudButton);
    stack->addWidget(m_convertToWordCloudContainer);

    stack->addWidget(makeSection(QStringLiteral("wordCloudSettingsContainer"), &m_wordCloudSettingsLabel));
    m_wordCloudSettingsContainer = stack->itemAt(stack->count() - 1)->widget();
    m_wordCloudCaseSensitiveCheckbox = makeCheckBox(QStringLiteral("wordCloudCaseSensitiveCheckbox"),
                                                    tr("Case sensitive", "case sensitive check box"));
    stack->addWidget(m_wordCloudCaseSensitiveCheckbox);
    m_convertToShortAnswerContainer = makeRow(m_stackView, QStringLiteral("convertToShortAnswerContainer"));
    m_convertToShortAnswerButton = makeButton(QStringLiteral("convertToShortAnswerButton"),
                                              tr("Convert to Short Answer", "convert to short answer button"), false);
    m_convertToShortAnswerContainer->layout()->addWidget(m_convertToShortAnswerButton);
    return m_convertToShortAnswerContainer;
}

// Appends the section header and the label itself, then returns the container with the pop-up and
// the value fields.
QWidget* ZRQuestionTaskPaneViewController::buildNumericRows()
{
    // The same layout that buildControls() calls stack; the cast holds because that method
    // installs a QVBoxLayout on the stack view.
    QBoxLayout* stack = static_cast<QBoxLayout*>(m_stackView->layout());
    stack->addWidget(makeSection(QStringLiteral("numericResponseSettingsContainer"), &m_numericResponseSettingsLabel));
    m_numericResponseSettingsContainer = stack->itemAt(stack->count() - 1)->widget();
    m_scoringOptionLabel =
        makeLabel(tr("Correct answer", "numeric scoring label"), m_stackView, QStringLiteral("scoringOptionLabel"));
    stack->addWidget(m_scoringOptionLabel);
    m_scoringOptionContainerView =
        makeRow(m_stackView, QStringLiteral("scoringOptionContainerView"), QBoxLayout::TopToBottom);
    // Tag 0 stands for one exact value and tag 1 for a range. The controls for both are built
    // below in the same container, and nothing here chooses between them.
    m_scoringOptionPopUpButton = makePopUp(
        QStringLiteral("scoringOptionPopUpButton"),
        {{0, tr("Exact value", "numeric scoring pop-up item")}, {1, tr("Range", "numeric scoring pop-up item")}});
    m_scoringOptionPopUpButton->setParent(m_scoringOptionContainerView);
    m_correctValueTextField = makeTextField(QStringLiteral("correctValueTextField"));
    m_correctValueTextField->setParent(m_scoringOptionContainerView);
    // The two limits and their labels sit in a row of their own, so they can be shown or hidden as
    // a unit beside the single value field.
    m_rangeView = makeRow(m_scoringOptionContainerView, QStringLiteral("rangeView"));
    m_minimumValueTextField = makeTextField(QStringLiteral("minimumValueTextField"));
    m_maximumValueTextField = makeTextField(QStringLiteral("maximumValueTextField"));
    m_minimumValueTextField->setParent(m_rangeView);
    m_maximumValueTextField->setParent(m_rangeView);
    m_rangeView->layout()->addWidget(makeLabel(tr("From", "numeric range minimum"), m_rangeView));
    m_rangeView->layout()->addWidget(m_minimumValueTextField);
    m_rangeView->layout()->addWidget(makeLabel(tr("to", "numeric range maximum"), m_rangeView));
    m_rangeView->layout()->addWidget(m_maximumValueTextField);
    m_scoringOptionContainerView->layout()->addWidget(m_scoringOptionPopUpButton);
    m_scoringOptionContainerView->layout()->addWidget(m_correctValueTextField);
    m_scoringOptionContainerView->layout()->addWidget(m_rangeView);
    return m_scoringOptionContainerView;
}

// Appends the two chart groups and the row with the add button, then returns the result slide row
// for the caller to add after them.
QWidget* ZRQuestionTaskPaneViewController::buildChartRows(QBoxLayout* stack)
{
    // Type and labels form this group, values and colours the second. Each setting also has its
    // own container, so a single one can be hidden without the rest of its group.
    m_chartContainerGroup1 = makeRow(m_stackView, QStringLiteral("chartContainerGroup1"), QBoxLayout::TopToBottom);
    m_chartTypePopUpButton = makePopUp(QStringLiteral("chartTypePopUpButton"),
                                       {{0, tr("Vertical bars", "chart type pop-up item")},
                                        {1, tr("Doughnut", "chart type pop-up item")},
                                        {2, tr("Pie", "chart type pop-up item")},
                                        {3, tr("Responses only", "chart type pop-up item")},
                                        {4, tr("Horizontal bars", "chart type pop-up item")}});
    m_chartTypeContainer = makeLabelledRow(m_chartContainerGroup1, QStringLiteral("chartTypeContainer"),
                                           tr("Chart type", "chart type pop-up title"), m_chartTypePopUpButton);
    m_chartLabelsPopUpButton = makePopUp(
        QStringLiteral("chartLabelsPopUpButton"),
        {{0, tr("Answer labels", "chart labels pop-up item")}, {1, tr("No labels", "chart labels pop-up item")}});
    m_chartLabelsContainer = makeLabelledRow(m_chartContainerGroup1, QStringLiteral("chartLabelsContainer"),
                                             tr("Chart labels", "chart labels pop-up title"), m_chartLabelsPopUpButton);
    m_chartContainerGroup1->layout()->addWidget(m_chartTypeContainer);
    m_chartContainerGroup1->layout()->addWidget(m_chartLabelsContainer);
    stack->addWidget(m_chartContainerGroup1);

    m_chartContainerGroup2 = makeRow(m_stackView, QStringLiteral("chartContainerGroup2"), QBoxLayout::TopToBottom);
    m_chartValuePopUpButton =
        makePopUp(QStringLiteral("chartValuePopUpButton"),
                  {{0, tr("Percentages", "chart values pop-up item")}, {1, tr("Counts", "chart values pop-up item")}});
    m_chartValueContainer = makeLabelledRow(m_chartContainerGroup2, QStringLiteral("chartValueContainer"),
                                            tr("Chart values", "chart values pop-up title"), m_chartValuePopUpButton);
    m_chartColorPopUpButton = makePopUp(QStringLiteral("chartColorPopUpButton"),
                                        {{0, tr("Colour scheme", "chart colours pop-up item")},
                                         {1, tr("Defined colours", "chart colours pop-up item")},
                                         {2, tr("Correct/incorrect", "chart colours pop-up item")},
                                         {3, tr("Correct only", "chart colours pop-up item")}});
    m_chartColorsContainer =
        makeLabelledRow(m_chartContainerGroup2, QStringLiteral("chartColorsContainer"),
                        tr("Chart colours", "chart colours pop-up title"), m_chartColorPopUpButton);
    // Kept apart from the colour pop-up, so that the button can appear or disappear while the
    // pop-up stays.
    m_definedColorContainer = makeRow(m_chartContainerGroup2, QStringLiteral("definedColorContainer"));
    m_setDefinedColorsButton = makeButton(QStringLiteral("setDefinedColorsButton"),
                                          tr("Set Defined Colours...", "defined colours button"), false);
    m_setDefinedColorsButton->setParent(m_definedColorContainer);
    m_definedColorContainer->layout()->addWidget(m_setDefinedColorsButton);
    m_chartContainerGroup2->layout()->addWidget(m_chartValueContainer);
    m_chartContainerGroup2->layout()->addWidget(m_chartColorsContainer);
    m_chartContainerGroup2->layout()->addWidget(m_definedColorContainer);
    stack->addWidget(m_chartContainerGroup2);

    m_addChartContainer = makeRow(m_stackView, QStringLiteral("addChartContainer"));
    m_addChartButton = makeButton(QStringLiteral("addChartButton"), tr("Add Chart", "add chart button"), true);
    m_addChartContainer->layout()->addWidget(m_addChartButton);
    stack->addWidget(m_addChartContainer);
    m_resultSlideContainer = makeRow(m_stackView, QStringLiteral("resultSlideContainer"));
    m_resultSlideButton =
        makeButton(QStringLiteral("resultSlideButton"), tr("Add Result Slide", "add result slide button text"), false);
    m_resultSlideContainer->layout()->addWidget(m_resultSlideButton);
    return m_resultSlideContainer;
}

// Appends the row count pop-up and returns the animation row, which the caller places below it.
QWidget* ZRQuestionTaskPaneViewController::buildLeaderRows(QBoxLayout* stack)
{
    // The tag is the count itself, from 1 to 10, so a stored number of rows needs no conversion.
    // It is one more than the index: 5 rows sit at index 4.
    QList<std::pair<int, QString>> counts;
    for (int n = 1; n <= 10; ++n)
        counts.append({n, QString::number(n)});
    m_itemsToDisplayPopUpButton = makePopUp(QStringLiteral("itemsToDisplayPopUpButton"), counts);
    m_itemsToDisplayContainer =
        makeLabelledRow(m_stackView, QStringLiteral("itemsToDisplayContainer"),
                        tr("Rows to show", "items to display pop-up title"), m_itemsToDisplayPopUpButton);
    stack->addWidget(m_itemsToDisplayContainer);

    // The effects as the data model names them.
    QList<std::pair<int, QString>> effects;
    // The tag is the numeric value of the effect and not its place in this list, so reordering the
    // list would not change what a choice means.
    for (const QMAnimationEffect effect :
         {QMAnimationEffect::none, QMAnimationEffect::fade, QMAnimationEffect::wipe, QMAnimationEffect::flyIn})
        effects.append({int(effect), textForAnimationEffect(effect)});
    m_animationsPopUpButton = makePopUp(QStringLiteral("animationsPopUpButton"), effects);
    m_revealAnimationContainer = makeLabelledRow(m_stackView, QStringLiteral("revealAnimationContainer"),
                                                 tr("Reveal", "animation pop-up title"), m_animationsPopUpButton);
    m_previewButton = makeButton(QStringLiteral("previewButton"), tr("Preview", "animation preview button"), false);
    m_previewButton->setParent(m_revealAnimationContainer);
    // Comes after the labelled row's title and pop-up, and without a stretch factor, so the pop-up
    // still takes the spare width.
    m_revealAnimationContainer->layout()->addWidget(m_previewButton);
    return m_revealAnimationContainer;
}

// Builds one box with a check box for each item of join information; all of them report to
// checkBoxChanged() like the others.
QWidget* ZRQuestionTaskPaneViewController::buildJoinInfoRows()
{
    m_joinInfoOptionsContainer = new ZRCustomBox(m_stackView);
    m_joinInfoOptionsContainer->setObjectName(QStringLiteral("joinInfoOptionsContainer"));
    m_joinInfoOptionsContainer->setTitle(tr("Show on the slide", "join slide options box title"));
    m_joinCodeCheckbox = makeCheckBox(QStringLiteral("joinCodeCheckbox"), tr("Join code", "join code check box"));
    m_qRCodeCheckbox = makeCheckBox(QStringLiteral("qRCodeCheckbox"), tr("QR code", "QR code check box"));
    m_clickerChannelCheckbox =
        makeCheckBox(QStringLiteral("clickerChannelCheckbox"), tr("Clicker channel", "clicker channel check box"));
    for (QCheckBox* box : {m_joinCodeCheckbox, m_qRCodeCheckbox, m_clickerChannelCheckbox}) {
        // The boxes leave the stack view, so the loop in viewDidLoad() that hides its direct
        // children hides only the surrounding box and not each check box.
        box->setParent(m_joinInfoOptionsContainer);
        m_joinInfoOptionsContainer->contentLayout()->addWidget(box);
    }
    return m_joinInfoOptionsContainer;
}

// --- Set-up -----------------------------------------------------------------------------------

void ZRQuestionTaskPaneViewController::viewDidLoad()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ZRNamedColors::customViewBackground());
    setPalette(palette);
    setAutoFillBackground(true);
    // The scrolled content is a widget of its own and fills its own background, so it needs the
    // same palette to match the pane.
    m_stackView->setPalette(palette);
    m_stackView->setAutoFillBackground(true);

    setUpFormatters();

    // The redraw shows what applies to the selection.
    for (QWidget* child : m_stackView->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setHidden(true);

    // Starts from the check box's own palette, so only the two text colours change and the other
    // roles stay as they were.
    QPalette textPalette = m_anonymousCheckbox->palette();
    textPalette.setColor(QPalette::WindowText, ZRNamedColors::customTextColor());
    textPalette.setColor(QPalette::ButtonText, ZRNamedColors::customTextColor());
    // This search is recursive, unlike the one above, and so reaches the boxes nested in rows and
    // custom boxes. For hiding, the direct children were enough, because hidden parents hide their
    // contents.
    for (QCheckBox* box : m_stackView->findChildren<QCheckBox*>())
        box->setPalette(textPalette);

    for (ZRThemeButtonCell* button : {m_clearCorrectAnswerButton, m_clearMultipleSelectCorrectAnswerButton}) {
        button->setPrimary(false);
        button->setBackgroundColor(ZRNamedColors::primaryButton());
    }

    NotificationCenter& center = *m_services.center;
    // One callback serves both notifications, so notificationCallback() has to tell them apart by
    // what it receives. It captures this, which ties the observers to the lifetime of the pane.
    const auto callback = [this](const Notification& notification) { notificationCallback(notification); };
    // The tokens are kept because the destructor clears them to end the observation. Registering
    // comes late in the set-up, when the controls and formatters are ready for a callback.
    m_observerTokens.push_back(center.addObserver(kUpdateTaskPaneNotification, callback));
    m_observerTokens.push_back(center.addObserver(kNotificationRemotePollStateChanged, callback));
}

// Gives the numeric fields their input rules. It relies on the two lists of point fields, which
// buildControls() makes as its last step.
void ZRQuestionTaskPaneViewController::setUpFormatters()
{
    // Each call makes a new formatter, so no two point fields share one. The three value fields
    // further down do share a single formatter.
    const auto pointFormatter = [] {
        auto formatter = std::make_shared<ZRLimitingFormatter>(8, ZRLimitingFormatterType::decimalNumber);
        formatter->setPointFieldMode(true);
        return formatter;
    };
    attachFormatter(m_correctPointValueTextField, pointFormatter());
    attachFormatter(m_incorrectPointValueTextField, pointFormatter());
    attachFormatter(m_countdownTimeTextField,
                    std::make_shared<ZRLimitingFormatter>(3, ZRLimitingFormatterType::wholeNumber));
    const auto valueFormatter = std::make_shared<ZRLimitingFormatter>(14, ZRLimitingFormatterType::decimalNumber);
    for (QLineEdit* field : {m_correctValueTextField, m_minimumValueTextField, m_maximumValueTextField})
        attachFormatter(field, valueFormatter);
    for (QLineEdit* field : m_choicePointTextFields)
        attachFormatter(field, pointFormatter());
    for (QLineEdit* field : m_multipleSelectPointTextFields)
        attachFormatter(field, pointFormatter());
}

void ZRQuestionTaskPaneViewController::attachFormatter(QLineEdit* field,
                                                       const std::shared_ptr<ZRLimitingFormatter>& formatter)
{
    // Both maps use the field pointer as the key. The current text is recorded as accepted, so
    // there is something to restore if the very first keystroke is refused.
    m_formatters[field] = formatter;
    m_acceptedTexts[field] = field->text();
}

// The formatter decides which partial texts a field takes; a refused keystroke leaves the text
// as it was.
void ZRQuestionTaskPaneViewController::textEdited(QLineEdit* field, const QString& text)
{
    const auto formatter = m_formatters.find(field);
    // A field without a formatter accepts every text.
    if (formatter != m_formatters.end() && !formatter->second->isPartialStringValid(text)) {
        // Read before setText(), which would move the cursor to the end.
        const int cursor = field->cursorPosition();
        const QString accepted = m_acceptedTexts[field];
        field->setText(accepted);
        // Moves the cursor back by the length of the refused input. With 12.5 accepted, typing x
        // after the 2 gives 12x.5 and cursor 3; the lengths are 5 and 4, so the cursor returns to
        // 3 - 1 = 2. The bounds keep the position inside the accepted text.
        field->setCursorPosition(qBound(0, cursor - int(text.size() - accepted.size()), int(accepted.size())));
    } else {
        m_acceptedTexts[field] = text;
    }
    // Comes last because beginEditing() may record the field's current text as accepted, so a
    // refused text must already have been replaced.
    beginEditing(field);
}

// --- Ending text editing ----------------------------------------------------------------------

bool ZRQuestionTaskPaneViewController::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QWidget*>(watched);
    if (field && event->type() == QEvent::FocusIn)
        beginEditing(field);
    else if (field && event->type() == QEvent::FocusOut)
        endEditing(field);
    // The event goes on to the base class in every case, so the field still does its own focus
    // handling.
    return ViewController::eventFilter(watched, event);
}

void ZRQuestionTaskPaneViewController::beginEditing(QWidget* field)
{
    // Called on focus and again on each keystroke; the repeats for the same field stop here.
    if (m_editingField == field)
        return;
    m_editingField = field;
    // Picks up a text that code has set since the last edit, which textEdited() never saw. Without
    // it, a refused keystroke could bring back an outdated value.
    if (auto* line = qobject_cast<QLineEdit*>(field))
        m_acceptedTexts[line] = line->text();
}

// Runs the field's end of editing once: on focus loss, Return, or when the pane ends editing.
void ZRQuestionTaskPaneViewController::endEditing(QWidget* field)
{
    // After Return the field is no longer the one being edited, so the later loss of focus stops
    // here and the handlers do not run twice.
    if (m_editingField != field)
        return;
    // Cleared before the handlers run, so if one of them moves the focus, the resulting call for
    // this field returns at the check above.
    m_editingField = nullptr;
    // Line edits and the keyword view finish through different handlers; a widget of another type
    // would only have its editing state cleared.
    if (auto* line = qobject_cast<QLineEdit*>(field))
        controlTextDidEndEditing(line);
    else if (auto* view = qobject_cast<QPlainTextEdit*>(field))
        textDidEndEditing(view);
}

void ZRQuestionTaskPaneViewController::endEditing()
{
    // Copied because the call below resets the member, while the field is still needed for the
    // focus test.
    QWidget* field = m_editingField;
    if (!field)
        return;
    endEditing(field);
    // The focus is dropped after the edit has ended, so the focus event this causes finds no
    // active edit. The next edit then starts with a fresh focus event or keystroke.
    if (field->hasFocus())
        field->clearFocus();
}

void ZRQuestionTaskPaneViewController::viewDidDisappear()
{
    ViewController::viewDidDisappear();
    // A pane can go away while a field is still being edited, so the text typed so far is handed
    // to its handler here.
    endEditing();
}

// --- Selection --------------------------------------------------------------------------------

void ZRQuestionTaskPaneViewController::setSelectedQuestions(
    const std::shared_ptr<ZRSelectedQuestions>& selectedQuestions)
{
    // The text typed so far belongs to the slides it was typed for.
    endEditing();
    // The handlers called by endEditing() run before it returns, so this member still holds the
    // old selection while they work.
    m_selectedQuestions = selectedQuestions;
    // Follows the assignment, so that the redraw can use the new selection.
    updateUI();
}
