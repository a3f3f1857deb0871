#pragma once

#include <QGroupBox>

// A titled box drawn as a white rounded card with a thin border, its title small and grey above
// its content.
class ZRCustomBox : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr double kCornerRadius = 6;

    explicit ZRCustomBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
