/*
 * Shows the correct value or range of a numeric question as one line of centred text. The label is
 * filled when the view loads and again whenever updateCorrectAnswerLabel() is called; setting a
 * question does not refresh it by itself.
 */
#include "Correct Answers/ZRNumericResponseCorrectAnswerViewController.h"

#include "ZKDataObjects/ZRNumberFormatters.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString formatted(double value)
{
    return ZRNumberFormatters::sharedFormatter().string(value, 16, 0);
}

} // namespace

ZRNumericResponseCorrectAnswerViewController::ZRNumericResponseCorrectAnswerViewController(QWidget* parent)
    : ViewController(parent)
    , m_correctAnswerLabel(new QLabel(this))
{
    m_correctAnswerLabel->setObjectName(QStringLiteral("correctAnswerLabel"));
    m_correctAnswerLabel->setTextFormat(Qt::PlainText);
    m_correctAnswerLabel->setAlignment(Qt::AlignCenter);
    m_correctAnswerLabel->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_correctAnswerLabel);
}

void ZRNumericResponseCorrectAnswerViewController::viewDidLoad()
{
    updateCorrectAnswerLabel();
}

void ZRNumericResponseCorrectAnswerViewController::updateCorrectAnswerLabel()
{
    // A missing question is treated like one without a scoring method: the empty optional matches
    // neither case, and the label is cleared.
    const auto method = m_question ? m_question->scoringMethod() : std::nullopt;
    if (method == ZRNumericScoringMethod::range) {
        // Both numbers go into one arg() call, which fills the places in a single pass, so a
        // translation may put them in either order.
        m_correctAnswerLabel->setText(
            QCoreApplication::translate(
                "ZRNumericResponseCorrectAnswerViewController", "Correct Range: %1 - %2",
                "correct range label, first parameter is the min value, second parameter is the max value")
                .arg(formatted(m_question->minValue()), formatted(m_question->maxValue())));
    } else if (method == ZRNumericScoringMethod::exactValue) {
        m_correctAnswerLabel->setText(QCoreApplication::translate("ZRNumericResponseCorrectAnswerViewController",
                                                                  "Correct Value: %1", "correct value label")
                                          .arg(formatted(m_question->correctValue())));
    } else {
        // Cleared so that the answer of an earlier question does not stay on show.
        m_correctAnswerLabel->clear();
    }
}
