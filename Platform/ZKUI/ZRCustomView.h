#pragma once

#include <QColor>
#include <QWidget>

// A plain view with a background colour, corner radius and border of its own.
class ZRCustomView : public QWidget
{
    Q_OBJECT

public:
    explicit ZRCustomView(QWidget* parent = nullptr);

    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& color);
    QColor borderColor() const;
    void setBorderColor(const QColor& color);
    double cornerRadius() const;
    void setCornerRadius(double radius);
    double borderWidth() const;
    void setBorderWidth(double width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backgroundColor = Qt::transparent;
    QColor m_borderColor = Qt::transparent;
    double m_cornerRadius = 0;
    double m_borderWidth = 0;
};
