#pragma once

#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRResults.h"

#include <QList>
#include <QString>

#include <memory>

// A multiple-choice question with answers "Answer 1" ... and the given correct flags.
std::shared_ptr<ZRMultipleChoiceQuestion> multipleChoiceQuestion(const QList<bool>& correct);
// One row per count, named and flagged as the question's answers, totalling the counts.
ZRResults resultsFor(const ZRMultipleChoiceQuestion& question, const QList<int>& counts);
