/*
 * Paints a participant's row from the model's roles and keeps no state per row. Avatar and status
 * image are fixed squares at the left and right edges, and the width between them is split into
 * two columns of two text lines. The left column has the name over the detail, the right one the
 * response over its status. The status role picks image and colour, while the status wording comes
 * ready-made from the model. Images come from setStatusImages and the avatar service.
 */
#include "ZKPollingWindows/ZRResponseTableCellView.h"

#include "ZKAvatar/ZKAvatar/Avatar/ZRAvatarService.h"
#include "ZKPollingWindows/ZRResponseStatusImages.h"
#include "ZKPollingWindows/ZRResponsesTableModel.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kMargin = 12;
constexpr int kSpacing = 8;
const QColor kTextColor(0x1f, 0x23, 0x28);
const QColor kSecondaryColor(0x6b, 0x72, 0x80);
const QColor kSeparatorColor(0xe5, 0xe7, 0xeb);
const QColor kCorrectColor(0x1e, 0x7d, 0x32);
const QColor kIncorrectColor(0xc6, 0x28, 0x28);

// Text too wide for rect ends in an ellipsis, measured with the same font that draws it.
// TextSingleLine turns line breaks in a participant's response into spaces, so it cannot spill
// into the line below.
void drawLine(QPainter* painter, const QRect& rect, const QString& text, const QFont& font, const QColor& colour,
              Qt::Alignment alignment)
{
    painter->setFont(font);
    painter->setPen(colour);
    const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width());
    painter->drawText(rect, int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), shown);
}

} // namespace

ZRResponseTableCellView::ZRResponseTableCellView(ZRAvatarService& avatars, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_avatars(avatars)
{
}

// Until this is called the images are null, and paint shows the status by its text alone.
void ZRResponseTableCellView::setStatusImages(QImage correct, QImage incorrect, QImage noResponse)
{
    m_correctImage = std::move(correct);
    m_incorrectImage = std::move(incorrect);
    m_noResponseImage = std::move(noResponse);
}

void ZRResponseTableCellView::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    // The view uses the same painter for other rows, so the pen, font and render hints set below
    // must be undone by the restore at the end. An early return in between would leak them.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect row = option.rect;
    painter->setPen(kSeparatorColor);
    painter->drawLine(row.bottomLeft(), row.bottomRight());

    const QRect avatarRect(row.left() + kMargin, row.center().y() - kAvatarSide / 2, kAvatarSide, kAvatarSide);
    // The service is asked on each paint. A null result leaves the square empty and the texts stay
    // where they are, so names line up across rows.
    const QImage avatar = m_avatars.avatar(index.data(ZRResponsesTableModel::EmailRole).toString(),
                                           index.data(ZRResponsesTableModel::FirstNameRole).toString(),
                                           index.data(ZRResponsesTableModel::AvatarLastNameRole).toString());
    if (!avatar.isNull())
        painter->drawImage(avatarRect, avatar);

    const int imageSide = ZRResponseStatusImages::kSide;
    const QRect imageRect(row.right() - kMargin - imageSide, row.center().y() - imageSide / 2, imageSide, imageSide);
    // A missing role value converts to 0, which is Status::none, so such a row gets neither image
    // nor status colour.
    const auto status =
        static_cast<ZRResponsesTableModel::Status>(index.data(ZRResponsesTableModel::StatusRole).toInt());
    const QImage* statusImage = nullptr;
    QColor statusColour = kSecondaryColor;
    switch (status) {
    case ZRResponsesTableModel::Status::correct:
        statusImage = &m_correctImage;
        statusColour = kCorrectColor;
        break;
    case ZRResponsesTableModel::Status::incorrect:
        statusImage = &m_incorrectImage;
        statusColour = kIncorrectColor;
        break;
    case ZRResponsesTableModel::Status::noResponse:
        statusImage = &m_noResponseImage;
        break;
    case ZRResponsesTableModel::Status::none:
        break;
    }
    if (statusImage && !statusImage->isNull())
        painter->drawImage(imageRect, *statusImage);

    // QRect::right() is left + width - 1, hence the + 1 here and below. For a 360 by 56 row at the
    // origin, the avatar spans 12 to 47 and the status image starts at 327, so text runs from 56
    // up to 319.
    const int textLeft = avatarRect.right() + 1 + kSpacing;
    const int textRight = imageRect.left() - kSpacing;
    const int half = row.height() / 2;
    const int textWidth = textRight - textLeft;
    // The name column takes 11/20 of the width: 263 * 11 / 20 = 144 in that row, so the response
    // column starts at 208 and is 111 wide. With half = 28, the lines cover 4 to 27 and 28 to 51,
    // which leaves 4 pixels free at the top and bottom.
    const QRect nameRect(textLeft, row.top() + 4, textWidth * 11 / 20, half - 4);
    const QRect detailRect(textLeft, row.top() + half, nameRect.width(), half - 4);
    const QRect responseRect(nameRect.right() + 1 + kSpacing, nameRect.top(),
                             textRight - nameRect.right() - 1 - kSpacing, nameRect.height());
    const QRect statusRect(responseRect.left(), detailRect.top(), responseRect.width(), detailRect.height());

    QFont bold = option.font;
    bold.setWeight(QFont::DemiBold);
    drawLine(painter, nameRect, index.data(Qt::DisplayRole).toString(), bold, kTextColor, Qt::AlignLeft);
    drawLine(painter, detailRect, index.data(ZRResponsesTableModel::DetailRole).toString(), option.font,
             kSecondaryColor, Qt::AlignLeft);
    drawLine(painter, responseRect, index.data(ZRResponsesTableModel::ResponseRole).toString(), option.font, kTextColor,
             Qt::AlignRight);
    drawLine(painter, statusRect, index.data(ZRResponsesTableModel::StatusTextRole).toString(), option.font,
             statusColour, Qt::AlignRight);
    painter->restore();
}

QSize ZRResponseTableCellView::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The 12 covers the insets used in paint, so both lines fit in large fonts: a font height of
    // 16 gives 44 and the row stays at 56, while 24 gives 60.
    const int lines = 2 * QFontMetrics(option.font).height() + 12;
    return {360, std::max(kRowHeight, lines)};
}
