/*
 * Builds ready-made questions for the chart tests, each with its results already set, so that a
 * chart can be drawn without running a poll. Counts and totals are derived from the arguments and
 * are the same on each run. The hot-spot question also writes its picture to disk, because the
 * question refers to it by path.
 */
#include "ChartQuestions.h"

#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"

#include <QImage>
#include <QPainter>

namespace {

// Reports the unknown type for both question and slide, which lets tests reach the code for types
// that have no chart.
class UnknownQuestion final : public ZRQuestion
{
public:
    ZRQuestionType questionType() const override { return ZRQuestionType::unknown; }
    ZRSlideType slideType() const override { return ZRSlideType::unknown; }
};

} // namespace

// Counts {3, 5, 2} with correctIndex 1 give "Answer 1" to "Answer 3", a total of 10, and "Answer
// 2" marked correct.
std::shared_ptr<ZRQuestion> choiceQuestion(const QString& guid, const QList<int>& counts, int correctIndex,
                                           ZRChartColorType colours)
{
    auto question = std::make_shared<ZRMultipleChoiceQuestion>();
    question->setGuid(guid);
    question->setQuestionText(QStringLiteral("Which one?"));
    QList<ZRResult> rows;
    int total = 0;
    for (int i = 0; i < counts.size(); ++i) {
        const QString text = QStringLiteral("Answer %1").arg(i + 1);
        question->addAnswer(ZRAnswer(text));
        rows.append(ZRResult(text, counts.at(i), i == correctIndex));
        total += counts.at(i);
    }
    // The mark goes on the question as well as on the result row, so the two agree. The default of
    // -1 matches no row and leaves both unmarked.
    if (correctIndex >= 0)
        question->setCorrect(true, correctIndex);
    question->chartSettings().setChartColorType(colours);
    question->setResults(ZRResults(rows, total));
    return question;
}

std::shared_ptr<ZRQuestion> textQuestion(ZRQuestionType type, const QString& guid, int rows)
{
    auto question = ZRQuestion::makeQuestion(type);
    question->setGuid(guid);
    question->setQuestionText(QStringLiteral("Say something"));
    QList<ZRResult> results;
    int total = 0;
    for (int i = 0; i < rows; ++i) {
        // Counts fall by one per row and end at 2, so no two rows tie: 3 rows give 4, 3 and 2,
        // with a total of 9.
        results.append(ZRResult(QStringLiteral("response %1").arg(i + 1), rows + 1 - i, false));
        total += rows + 1 - i;
    }
    question->setResults(ZRResults(results, total));
    return question;
}

std::shared_ptr<ZRQuestion> hotSpotQuestion(const QString& guid, const QString& imagePath)
{
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(QColor(230, 236, 245));
    QPainter painter(&picture);
    painter.fillRect(QRect(100, 100, 200, 150), QColor(120, 160, 220));
    painter.end();
    picture.save(imagePath);

    auto question = std::make_shared<ZRHotSpotQuestion>();
    question->setGuid(guid);
    question->setQuestionText(QStringLiteral("Where?"));
    question->image().imagePath = imagePath;
    question->image().imageSize = QSizeF(800, 600);
    ZRHotSpotGroup group;
    // The correct area is the same rectangle as the one painted above, in the coordinates of the
    // 800 x 600 picture.
    group.shapes.append(ZRHotSpotRectangleShape(QRectF(100, 100, 200, 150), QSizeF(800, 600)));
    question->groups().append(group);
    question->setResults(ZRResults({}, 0));
    return question;
}

std::shared_ptr<ZRQuestion> unknownQuestion()
{
    return std::make_shared<UnknownQuestion>();
}
