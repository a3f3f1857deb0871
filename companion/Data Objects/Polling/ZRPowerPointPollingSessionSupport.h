#pragma once

#include "ZKCharts/ZRResultsChartTypeTag.h"
#include "ZKDataObjects/ZRQuestion.h"
#include "ZKDataObjects/ZRResultsChartType.h"

#include <QString>

// What the source files of ZRPowerPointPollingSession share.
namespace ZRPowerPointPollingSessionSupport {

inline const QString kSource = QStringLiteral("ZRPowerPointPollingSession");

ZRResultsChartType chartTypeForTag(ZRResultsChartTypeTag tag);
// 32 hex digits, bare or in the 8-4-4-4-12 form.
bool isUUIDText(const QString& text);
bool isWordCloud(const ZRQuestion& question);

} // namespace ZRPowerPointPollingSessionSupport
