#pragma once

#include <QString>

class ZRQuestion;

// The kind of a question as the analytics reports name it: "SHORT_ANSWER", "NUMERIC", "WORD_CLOUD"
// and "HOT_SPOT" by type; any other question "MULTIPLE_CHOICE", or for a multiple-choice question
// "MULTIPLE_SELECT" when it takes two or more responses, else "TRUE_FALSE" when it is a true/false one.
QString questionKind(const ZRQuestion& question);
