/*
 * Shows a short-answer question's keywords as a centred, wrapping line of text. The label is
 * filled when the view loads and has to be refreshed with updateCorrectKeywordLabel() after the
 * question or its keywords change.
 */
#include "Correct Answers/ZRKeywordCorrectAnswerViewController.h"

#include "ZKDataObjects/ZRShortAnswerQuestion.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

ZRKeywordCorrectAnswerViewController::ZRKeywordCorrectAnswerViewController(QWidget* parent)
    : ViewController(parent)
    , m_correctKeywordLabel(new QLabel(this))
{
    m_correctKeywordLabel->setObjectName(QStringLiteral("correctKeywordLabel"));
    // Keywords are free text, so one such as "<b>" must appear as typed, not be read as markup.
    m_correctKeywordLabel->setTextFormat(Qt::PlainText);
    m_correctKeywordLabel->setAlignment(Qt::AlignCenter);
    m_correctKeywordLabel->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_correctKeywordLabel);
}

void ZRKeywordCorrectAnswerViewController::viewDidLoad()
{
    updateCorrectKeywordLabel();
}

void ZRKeywordCorrectAnswerViewController::updateCorrectKeywordLabel()
{
    // The prefix is left out when there is nothing to list; keywords "red" and "blue" end the
    // label with "red;blue".
    if (!m_question || m_question->keywords().isEmpty()) {
        m_correctKeywordLabel->clear();
        return;
    }
    m_correctKeywordLabel->setText(
        QCoreApplication::translate("ZRKeywordCorrectAnswerViewController", "Correct Keyword(s): %1",
                                    "correct keyword label, parameter is the correct keywords")
            .arg(m_question->keywords().join(QLatin1Char(';'))));
}
