/*
 * Builds a question from a form of kind, text and answers, and hands it to a delegate. Each edit
 * or change of kind decides afresh whether Insert is enabled. Insert builds the question, records
 * it in the saved recent list, closes the window and queues the delivery. The Cancel button,
 * Escape and the title bar's close button all lead to cancel, which queues a request that the
 * delegate let go of the window. The flag m_inserted is what tells the two ways of closing apart.
 */
#include "Lectern/ZRCustomQuestionWindowController.h"

#include "Foundation/Dispatch.h"
#include "Foundation/DispatchQueue.h"
#include "Lectern/ZRCustomQuestionDelegate.h"
#include "ZKDataObjects/ZRCustomQuestion.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKUI/ZRThemeButtonCell.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// White space but no line breaks at both ends.
QString trimmedOfBlanks(const QString& line)
{
    qsizetype start = 0;
    qsizetype end = line.size();
    // Only spaces and tabs count; other white space, such as a no-break space, is kept.
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(line.at(start)))
        ++start;
    // Stopping at start makes a line of nothing but blanks come out empty, never with a negative
    // length. For two spaces, "a" and a tab, start is 2 and end is 3, which leaves "a".
    while (end > start && blank(line.at(end - 1)))
        --end;
    return line.mid(start, end - start);
}

QPlainTextEdit* makeTextView(const QString& objectName, const QString& placeholder, int lines)
{
    auto* view = new QPlainTextEdit;
    // Room for a few lines; longer texts scroll.
    view->setFixedHeight(view->fontMetrics().lineSpacing() * lines + 2 * int(view->document()->documentMargin()) + 4);
    view->setObjectName(objectName);
    view->setPlaceholderText(placeholder);
    // The Tab key moves to the next field and types nothing, though pasted text can still contain
    // tabs.
    view->setTabChangesFocus(true);
    return view;
}

QLabel* makeCaption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

ZRCustomQuestionWindowController::ZRCustomQuestionWindowController(ZRSettingsController& settings, QObject* parent)
    : WindowController(nullptr, parent)
    , m_settings(settings)
    , m_questionTypePopUpButton(new QComboBox)
    , m_questionTextView(makeTextView(QStringLiteral("questionTextView"),
                                      tr("Type your question", "custom question text placeholder"), 3))
    , m_answerView(new QWidget)
    , m_answerTextView(makeTextView(QStringLiteral("answerTextView"),
                                    tr("One answer per line", "custom question answers placeholder"), 6))
    , m_insertButton(new ZRThemeButtonCell(tr("Insert", "button text")))
    , m_cancelButton(new ZRThemeButtonCell(tr("Cancel", "button text")))
{
    QWidget* content = window();
    content->setObjectName(QStringLiteral("CustomQuestionWindow"));
    content->setWindowTitle(tr("Ask a Custom Question", "custom question window title"));
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, ZRNamedColors::customViewBackground());
    content->setPalette(palette);
    content->setAutoFillBackground(true);
    content->setMinimumWidth(420);

    m_questionTypePopUpButton->setObjectName(QStringLiteral("questionTypePopUpButton"));
    // Each item carries its kind as data, so selectedTag depends neither on the item's position
    // nor on its translated text.
    m_questionTypePopUpButton->addItem(tr("Multiple Choice", "custom question kind"), multipleChoice);
    m_questionTypePopUpButton->addItem(tr("Short Answer", "custom question kind"), shortAnswer);
    m_questionTypePopUpButton->addItem(tr("Numeric Response", "custom question kind"), numericResponse);
    m_questionTypePopUpButton->addItem(tr("Word Cloud", "custom question kind"), wordCloud);
    m_answerView->setObjectName(QStringLiteral("answerView"));
    m_insertButton->setObjectName(QStringLiteral("insertButton"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setPrimary(false);

    auto* answerLayout = new QVBoxLayout(m_answerView);
    answerLayout->setContentsMargins(0, 0, 0, 0);
    answerLayout->setSpacing(8);
    answerLayout->addWidget(makeCaption(tr("Answers", "custom question answers caption")));
    answerLayout->addWidget(m_answerTextView);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_insertButton);

    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(makeCaption(tr("Question type", "custom question kind caption")));
    layout->addWidget(m_questionTypePopUpButton);
    layout->addSpacing(8);
    layout->addWidget(makeCaption(tr("Question", "custom question text caption")));
    layout->addWidget(m_questionTextView);
    layout->addWidget(m_answerView);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // Connected only after the list is filled: the first item added becomes current and would
    // otherwise call popUpChanged while the window is still being put together.
    connect(m_questionTypePopUpButton, &QComboBox::currentIndexChanged, this,
            [this] { popUpChanged(m_questionTypePopUpButton); });
    connect(m_questionTextView, &QPlainTextEdit::textChanged, this, [this] { textDidChange(); });
    connect(m_answerTextView, &QPlainTextEdit::textChanged, this, [this] { textDidChange(); });
    connect(m_insertButton, &QPushButton::clicked, this, [this] { buttonClicked(m_insertButton); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { buttonClicked(m_cancelButton); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), content);
    connect(escape, &QShortcut::activated, this, [this] { buttonClicked(m_cancelButton); });

    content->installEventFilter(this);
    // The text is still empty, so Insert starts out disabled.
    updateButtonState();
}

bool ZRCustomQuestionWindowController::eventFilter(QObject* watched, QEvent* event)
{
    // Closed any other way than by Insert (the title bar's close button), it is cancelled.
    if (watched == window() && event->type() == QEvent::Close && !m_inserted)
        cancel();
    // The event is passed on even after a cancel; this filter only takes note of the closing.
    return WindowController::eventFilter(watched, event);
}

int ZRCustomQuestionWindowController::selectedTag() const
{
    return m_questionTypePopUpButton->currentData().toInt();
}

void ZRCustomQuestionWindowController::popUpChanged(QObject* sender)
{
    if (sender != m_questionTypePopUpButton)
        return;
    // Only multiple choice uses the answers. Hiding the box keeps its text, so switching to
    // another kind and back loses nothing. The range test relies on multipleChoice and wordCloud
    // being the lowest and highest tags.
    const int tag = selectedTag();
    if (tag >= multipleChoice && tag <= wordCloud)
        m_answerView->setVisible(tag == multipleChoice);
    updateButtonState();
}

void ZRCustomQuestionWindowController::textDidChange()
{
    updateButtonState();
}

bool ZRCustomQuestionWindowController::questionTextValid() const
{
    // A text made up only of spaces and line breaks counts as empty.
    return !m_questionTextView->toPlainText().trimmed().isEmpty();
}

bool ZRCustomQuestionWindowController::answerTextValid() const
{
    // One line with something on it is enough: an empty line, a line of blanks and then "Yes"
    // passes.
    const QStringList lines = m_answerTextView->toPlainText().split(u'\n');
    return std::any_of(lines.begin(), lines.end(),
                       [](const QString& line) { return !trimmedOfBlanks(line).isEmpty(); });
}

void ZRCustomQuestionWindowController::updateButtonState()
{
    // Answers matter only for multiple choice; the other three kinds need just the question text.
    // A tag that is none of the four keeps Insert disabled, in step with addCustomQuestion, which
    // builds nothing for it.
    const int tag = selectedTag();
    bool enabled = !m_questionTextView->toPlainText().isEmpty() && questionTextValid();
    if (tag == multipleChoice)
        enabled = enabled && answerTextValid();
    else if (tag != shortAnswer && tag != numericResponse && tag != wordCloud)
        enabled = false;
    m_insertButton->setEnabled(enabled);
}

void ZRCustomQuestionWindowController::buttonClicked(QObject* sender)
{
    if (sender == m_cancelButton)
        cancel();
    else if (sender == m_insertButton)
        addCustomQuestion();
}

void ZRCustomQuestionWindowController::cancel()
{
    close();
    // The delegate may drop this controller: not while its own button is still being clicked.
    Dispatch::main().async([controller = QPointer(this)] {
        if (controller && controller->m_delegate)
            controller->m_delegate->setCustomQuestionWindowController(nullptr);
    });
}

// Makes one answer from each line that is not blank, in order, so "Red", an empty line and "Blue"
// give two answers. Returns null when no line qualifies, which the caller has to check.
std::shared_ptr<ZRMultipleChoiceQuestion>
ZRCustomQuestionWindowController::buildMultipleChoiceQuestion(const QString& questionText, const QString& answerText)
{
    auto question = std::make_shared<ZRMultipleChoiceQuestion>();
    question->setQuestionText(questionText.trimmed());
    for (const QString& line : answerText.split(u'\n')) {
        // Tested before each line is looked at, so lines beyond the limit are dropped without a
        // message. Skipped blank lines do not use up the limit.
        if (question->answerCount() >= kMaximumAnswers)
            break;
        if (trimmedOfBlanks(line).isEmpty())
            continue;
        question->addAnswer(ZRAnswer(line));
    }
    if (question->answerCount() == 0)
        return nullptr;
    return question;
}

void ZRCustomQuestionWindowController::addCustomQuestion()
{
    const QString questionText = m_questionTextView->toPlainText().trimmed();
    std::shared_ptr<ZRQuestion> question;
    switch (selectedTag()) {
    case multipleChoice:
        question = buildMultipleChoiceQuestion(m_questionTextView->toPlainText(), m_answerTextView->toPlainText());
        // Without a usable answer the window stays open, nothing is saved, and Insert remains off
        // until the next edit or change of kind checks again.
        if (!question) {
            m_insertButton->setEnabled(false);
            return;
        }
        break;
    // A word cloud is a short answer question with a flag set, so the two kinds share one branch.
    case shortAnswer:
    case wordCloud: {
        auto shortAnswerQuestion = std::make_shared<ZRShortAnswerQuestion>();
        shortAnswerQuestion->setQuestionText(questionText);
        shortAnswerQuestion->setIsWordCloud(selectedTag() == wordCloud);
        question = shortAnswerQuestion;
        break;
    }
    case numericResponse:
        question = std::make_shared<ZRNumericResponseQuestion>();
        question->setQuestionText(questionText);
        break;
    // An unknown kind leaves the window open and the recent list untouched.
    default:
        return;
    }
    // Recorded before the delivery is queued, so the recent list already holds the question when
    // the delegate receives it.
    updateCustomQuestions(*question);
    // Must be set before close. The close event passes through eventFilter, which would otherwise
    // take this for a cancel and ask the delegate to let go of the window.
    m_inserted = true;
    close();
    // The lambda shares ownership of the question, which keeps it alive until the main queue gets
    // to it. If the controller is gone by then, or has no delegate, the question is not delivered.
    Dispatch::main().async([controller = QPointer(this), question] {
        if (controller && controller->m_delegate)
            controller->m_delegate->insertCustomQuestion(question);
    });
}

void ZRCustomQuestionWindowController::updateCustomQuestions(const ZRQuestion& question)
{
    // The changes are made to a local list and reach the settings only when it is set back and
    // saved below.
    QList<ZRCustomQuestion> recent = m_settings.softwareSettings().customQuestions();
    // Makes room before adding. The newest question is at the front, so the last one is the
    // oldest: a list already holding kRecentQuestions loses one and gains one, while a shorter
    // list just grows.
    if (recent.size() > kRecentQuestions - 1)
        recent.removeLast();
    recent.prepend(ZRCustomQuestion(question));
    m_settings.softwareSettings().setCustomQuestions(recent);
    m_settings.saveSettings();
}
