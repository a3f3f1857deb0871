/*
 * Edits a short-answer question's keywords as one line of text. loadKeyword joins them into the
 * field, and the end of an edit splits the text again and sends the list to the delegate; the
 * question itself is not changed here. m_pendingEdit records typing not yet reported, so that
 * endEditing can flush it.
 */
#include "Correct Answers/ZRKeywordCorrectAnswerControlsViewController.h"

#include "ZKDataObjects/ZRShortAnswerQuestion.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>

namespace {

const QChar kSeparator = QLatin1Char(';');

bool isBlank(QChar character)
{
    return character == QLatin1Char(' ') || character == QLatin1Char('\t');
}

// Strips only spaces and tabs, at both ends; blanks inside a keyword stay, and a text of blanks
// alone becomes empty.
QString trimmedOfBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace

ZRKeywordCorrectAnswerControlsViewController::ZRKeywordCorrectAnswerControlsViewController(QWidget* parent)
    : ViewController(parent)
    , m_keywordTextField(new QLineEdit(this))
{
    m_keywordTextField->setObjectName(QStringLiteral("keywordTextField"));
    m_keywordTextField->setPlaceholderText(QCoreApplication::translate(
        "ZRKeywordCorrectAnswerControlsViewController", "Correct keywords, separated by ;", "placeholder"));
    m_keywordTextField->setMinimumWidth(260);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addStretch();
    layout->addWidget(m_keywordTextField);
    layout->addStretch();
    // textEdited is emitted for the user's typing but not for setText(), so filling the field in
    // loadKeyword does not count as an edit.
    connect(m_keywordTextField, &QLineEdit::textEdited, this, [this] { m_pendingEdit = true; });
    connect(m_keywordTextField, &QLineEdit::editingFinished, this,
            [this] { controlTextDidEndEditing(m_keywordTextField); });
}

void ZRKeywordCorrectAnswerControlsViewController::viewDidLoad()
{
    loadKeyword();
}

void ZRKeywordCorrectAnswerControlsViewController::controlTextDidEndEditing(QObject*)
{
    m_pendingEdit = false;
    reportKeywords();
}

void ZRKeywordCorrectAnswerControlsViewController::loadKeyword()
{
    if (!m_shortAnswerQuestion) {
        m_keywordTextField->clear();
        return;
    }
    m_keywordTextField->setText(m_shortAnswerQuestion->keywords().join(kSeparator));
}

void ZRKeywordCorrectAnswerControlsViewController::reportKeywords()
{
    if (ZRKeywordCorrectAnswerControlsViewControllerDelegate* delegate = m_delegate.get())
        delegate->keywordsDidChange(keywords(m_keywordTextField->text()));
}

void ZRKeywordCorrectAnswerControlsViewController::endEditing()
{
    if (!m_pendingEdit)
        return;
    // If the field has the focus, losing it emits editingFinished, which reports and clears the
    // flag. If it has not, no signal comes and the check below reports instead, so the edit is
    // reported once either way.
    m_keywordTextField->clearFocus();
    if (m_pendingEdit)
        controlTextDidEndEditing(m_keywordTextField);
}

// " red ; ;blue" splits into three pieces and gives "red" and "blue", as the middle one is empty
// after trimming. Order and duplicates are kept.
QStringList ZRKeywordCorrectAnswerControlsViewController::keywords(const QString& fromText)
{
    QStringList keywords;
    for (const QString& piece : fromText.split(kSeparator)) {
        const QString keyword = trimmedOfBlanks(piece);
        if (!keyword.isEmpty())
            keywords.append(keyword);
    }
    return keywords;
}
