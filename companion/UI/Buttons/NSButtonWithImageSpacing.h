#pragma once

#include <QPushButton>

// A button whose natural size is widened and heightened by its paddings.
class NSButtonWithImageSpacing : public QPushButton
{
    Q_OBJECT

public:
    explicit NSButtonWithImageSpacing(const QString& title = {}, QWidget* parent = nullptr);

    double horizontalPadding() const;
    void setHorizontalPadding(double padding);
    double verticalPadding() const;
    void setVerticalPadding(double padding);

    QSize sizeHint() const override;

private:
    double m_horizontalPadding = 0;
    double m_verticalPadding = 0;
};
