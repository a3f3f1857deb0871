#pragma once

#include <QString>

// The storyboard of the correct-answer views. Its scenes are named after the segues that show
// them: "multipleChoiceCorrectAnswerView", "hotspotCorrectAnswerView", "showCorrectAnswerControls"
// and "correctAnswerView" (embedded by the chart view), "showNumericCorrectAnswerView" and
// "showKeywordCorrectAnswerView" (by the correct-answer container), and
// "showHotspotCorrectAnswerControls", "showNumericResponseCorrectAnswerControls" and
// "showKeywordCorrectAnswerControls" (by the control container).
inline const QString kCorrectAnswerStoryboardName = QStringLiteral("CorrectAnswer");

void registerCorrectAnswerStoryboard();
