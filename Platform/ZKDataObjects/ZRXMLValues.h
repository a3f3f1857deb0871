#pragma once

#include <QString>

// The Bool texts of question XML, also sent to the add-in as flags.
inline const QString kXMLTrueValue = QStringLiteral("true");
inline const QString kXMLFalseValue = QStringLiteral("false");
