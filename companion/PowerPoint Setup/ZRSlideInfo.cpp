/*
 * Builds a slide record from five positional fields; an unreadable results index becomes 0, and
 * hasImage starts out false.
 */
#include "PowerPoint Setup/ZRSlideInfo.h"

ZRSlideInfo ZRSlideInfo::fromFields(const ZRMessageFields& fields)
{
    return {
        .action = fields.text(0),
        .slideIndex = fields.text(1),
        .guid = fields.hyphenated(2),
        .slideType = slideTypeFromText(fields.text(3)),
        .resultsIndex = fields.integer(4).value_or(0),
        .hasImage = false,
    };
}
