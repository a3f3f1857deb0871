#pragma once

#include <QWidget>

// A rounded bar filled to a fraction between 0 and 1.
class ZRProgressBarView : public QWidget
{
    Q_OBJECT

public:
    explicit ZRProgressBarView(QWidget* parent = nullptr);

    double progress() const;
    // Clamped to 0...1; anything not a number counts as 0.
    void setProgress(double progress);
    // The filled width for a bar of the given width.
    static double filledWidth(double barWidth, double progress);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_progress = 0;
};
