#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The titles and codes of the settings window's choices.
namespace ZRSettingsChoices {

using Items = QList<QPair<QString, int>>;

Items showResults();
Items valueFormats();
Items chartTypes();
Items colorTypes();

} // namespace ZRSettingsChoices
