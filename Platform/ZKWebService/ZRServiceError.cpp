/*
 * Builds a polling-domain error from an enum code and a text, with userInfo left empty.
 */
#include "ZKWebService/ZRServiceError.h"

#include <utility>

ZRServiceError ZRServiceError::polling(ZRServiceErrorCode code, QString description)
{
    return {kPollingServiceErrorDomain, static_cast<int>(code), std::move(description), {}};
}
