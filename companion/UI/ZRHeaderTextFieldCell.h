#pragma once

#include <QLabel>

// A label that fills its frame with the primary-button colour and centres its text.
class ZRHeaderTextFieldCell : public QLabel
{
    Q_OBJECT

public:
    explicit ZRHeaderTextFieldCell(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
