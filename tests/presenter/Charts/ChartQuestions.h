#pragma once

#include "ZKDataObjects/ZRChartColorType.h"
#include "ZKDataObjects/ZRQuestion.h"

#include <QList>
#include <QString>

#include <memory>

// Questions with results, as a closed poll leaves them.
std::shared_ptr<ZRQuestion> choiceQuestion(const QString& guid, const QList<int>& counts, int correctIndex = -1,
                                           ZRChartColorType colours = ZRChartColorType::scheme);
// A short-answer, word-cloud or numeric-response question with rows "response 1" ... counted
// rows, rows + 1 - i times for row i.
std::shared_ptr<ZRQuestion> textQuestion(ZRQuestionType type, const QString& guid, int rows);
// A hot-spot question on a picture written to imagePath, with one correct rectangle.
std::shared_ptr<ZRQuestion> hotSpotQuestion(const QString& guid, const QString& imagePath);
// A question of type UNKNOWN.
std::shared_ptr<ZRQuestion> unknownQuestion();
