#pragma once

#include <QImage>
#include <QStyledItemDelegate>

class ZRAvatarService;

// Draws one row of the responses window: the participant's avatar, name and email (or clicker
// identifier), and the response with its status text and image. Every text is drawn as plain
// text.
class ZRResponseTableCellView : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 56;
    static constexpr int kAvatarSide = 36;

    ZRResponseTableCellView(ZRAvatarService& avatars, QObject* parent = nullptr);

    void setStatusImages(QImage correct, QImage incorrect, QImage noResponse);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ZRAvatarService& m_avatars;
    QImage m_correctImage;
    QImage m_incorrectImage;
    QImage m_noResponseImage;
};
