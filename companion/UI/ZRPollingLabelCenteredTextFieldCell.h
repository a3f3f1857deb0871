#pragma once

#include <QLabel>

// A text field whose text is centred vertically in its bounds.
class ZRPollingLabelCenteredTextFieldCell : public QLabel
{
    Q_OBJECT

public:
    explicit ZRPollingLabelCenteredTextFieldCell(const QString& text = {}, QWidget* parent = nullptr);

    QRectF titleRect(const QRectF& bounds) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
