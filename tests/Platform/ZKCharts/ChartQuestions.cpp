/*
 * Builds matching questions and results for the chart tests, so that names, correct flags and
 * totals agree without being spelled out in each test.
 */
#include "ChartQuestions.h"

std::shared_ptr<ZRMultipleChoiceQuestion> multipleChoiceQuestion(const QList<bool>& correct)
{
    auto question = std::make_shared<ZRMultipleChoiceQuestion>();
    for (qsizetype index = 0; index < correct.size(); ++index) {
        ZRAnswer answer(QStringLiteral("Answer %1").arg(index + 1));
        answer.correct = correct.at(index);
        question->addAnswer(answer);
    }
    return question;
}

ZRResults resultsFor(const ZRMultipleChoiceQuestion& question, const QList<int>& counts)
{
    QList<ZRResult> rows;
    int total = 0;
    for (qsizetype index = 0; index < counts.size(); ++index) {
        // Null when there are more counts than answers; such a row gets an empty name and is not
        // correct.
        const ZRAnswer* answer = question.answer(static_cast<int>(index));
        rows.append(ZRResult(answer ? answer->text : QString(), counts.at(index), answer && answer->correct));
        total += counts.at(index);
    }
    return ZRResults(rows, total);
}
