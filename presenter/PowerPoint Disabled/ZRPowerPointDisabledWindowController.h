#pragma once

#include "AppKit/WindowController.h"

// The window that says PowerPoint was not found, titled with the product name.
class ZRPowerPointDisabledWindowController : public WindowController
{
    Q_OBJECT

public:
    explicit ZRPowerPointDisabledWindowController(QObject* parent = nullptr);
};
