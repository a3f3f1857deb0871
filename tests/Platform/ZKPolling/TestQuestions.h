#pragma once

#include "ZKDataObjects/ZRQuestion.h"

#include <QString>

#include <memory>

// Questions of every kind the engine polls, ready to open.
enum class TestQuestionKind {
    multipleChoice,
    multipleSelect,
    trueFalse,
    shortAnswer,
    wordCloud,
    numericResponse,
    hotSpot
};

std::shared_ptr<ZRQuestion> makeTestQuestion(TestQuestionKind kind, const QString& guid);
const char* testQuestionKindName(TestQuestionKind kind);
