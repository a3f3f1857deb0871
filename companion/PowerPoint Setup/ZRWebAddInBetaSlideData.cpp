/*
 * Maps seven positional fields onto a slide record, where only the question, options and answer
 * texts pass through a decoding step.
 */
#include "PowerPoint Setup/ZRWebAddInBetaSlideData.h"

ZRWebAddInBetaSlideData ZRWebAddInBetaSlideData::fromFields(const ZRMessageFields& fields)
{
    return {
        .guid = fields.text(0),
        .questionJson = fields.decoded(1),
        .optionsJson = fields.decoded(2),
        .questionText = fields.decoded(3),
        .answerText = fields.decodedAnswerText(4),
        .pollingType = fields.text(5),
        .chartType = fields.text(6),
    };
}
