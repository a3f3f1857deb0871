#pragma once

#include <QHeaderView>

// The result table's header: white, with its titles in large body-coloured type.
class ZRResultTableHeaderCell : public QHeaderView
{
    Q_OBJECT

public:
    static constexpr int kFontPixelSize = 32;

    explicit ZRResultTableHeaderCell(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
