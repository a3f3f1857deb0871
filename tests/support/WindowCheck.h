#pragma once

#include <QString>

class QWidget;

// Checks a shown window as a person would see it: it is mapped, it lies inside its screen and
// no label in it is clipped. Then it saves the window's picture as
// <screenshot folder>/<test suite>.<test name>[-<part>].png (under the xcb platform; other
// platforms write into a subfolder named after them), so a person can look at every window
// after a run.
void checkShownWindow(QWidget* window, const QString& part = {});

// Expects the shown window centred on parent's frame, or on its screen's available area without
// a parent. A window is placed before the window system adds its frame, so the frame's top-left
// margins may shift it.
void expectCentred(const QWidget* window, const QWidget* parent = nullptr);
