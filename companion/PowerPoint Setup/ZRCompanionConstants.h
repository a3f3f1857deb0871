#pragma once

#include "ZKDataObjects/ZRProductConstants.h"

#include <QStringView>

// The product family's earlier name; texts that still carry it get kAppName in its place.
inline constexpr QStringView kOldAppName = u"Velamax";
// Joins the image paths of team animals in the parameters of team slides.
inline constexpr QStringView kAnimalImageURLDelimiter = u"|$|";
