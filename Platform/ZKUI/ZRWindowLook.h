#pragma once

class QLabel;
class QPushButton;

// The product's look for plain controls: buttons, headers, explanations and status lines.
namespace ZRWindowLook {

// Filled with the primary colour, white title; grey while disabled.
void makePrimary(QPushButton* button);
// Outlined.
void makeSecondary(QPushButton* button);
// One step larger and semibold.
void makeHeader(QLabel* label);
// Secondary text that wraps.
void makeExplanation(QLabel* label);
// An error or status line that wraps; empty until a text is set.
void makeStatus(QLabel* label);

} // namespace ZRWindowLook
