#pragma once

#include <QWidget>

class NotificationCenter;

// The product, its version and a button that asks for an update check.
class ZRAboutSettingsPage : public QWidget
{
    Q_OBJECT

public:
    explicit ZRAboutSettingsPage(NotificationCenter& center, QWidget* parent = nullptr);
};
