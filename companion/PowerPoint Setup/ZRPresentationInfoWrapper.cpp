/*
 * Builds the wrapper from a message's fields by position, decoding only field 1.
 */
#include "PowerPoint Setup/ZRPresentationInfoWrapper.h"

ZRPresentationInfoWrapper ZRPresentationInfoWrapper::fromFields(const ZRMessageFields& fields)
{
    // Invalid JSON in field 1 leaves presentationInfo empty; the other fields are still read.
    return {
        .action = fields.text(0),
        .presentationInfo = ZRPresentationInfo::fromJson(fields.decoded(1)),
        .tessaronPresentationInfo =
            ZRTessaronPresentationInfo{
                .zkVersion = fields.text(2),
                .zkFullVersion = fields.text(3),
                .zkOS = fields.text(4),
                .lastSaveProduct = fields.text(5),
            },
    };
}
