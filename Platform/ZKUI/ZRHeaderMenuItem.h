#pragma once

#include <QWidgetAction>

// A menu entry that cannot be chosen and heads a group of entries, in semibold secondary text.
class ZRHeaderMenuItem : public QWidgetAction
{
    Q_OBJECT

public:
    explicit ZRHeaderMenuItem(const QString& title, QObject* parent = nullptr);

protected:
    QWidget* createWidget(QWidget* parent) override;
};
