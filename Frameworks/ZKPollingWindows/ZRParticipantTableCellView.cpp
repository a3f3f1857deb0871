/*
 * Builds the widgets of one table row and leaves filling them to the owner through the label
 * accessors. The constructor makes the labels, draws the offline mark once and lays everything out
 * in a single line, with name above email in the part that stretches. Later calls change just the
 * opacity and the recorded participant, so a row can be reused for someone else.
 */
#include "ZKPollingWindows/ZRParticipantTableCellView.h"

#include <QFont>
#include <QFontDatabase>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kAvatarSide = 36;
constexpr int kSymbolSide = 20;
const QColor kAccent1(0x2F, 0x6F, 0xEB);

QLabel* textLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Names and emails are shown literally; Qt would otherwise guess from the content whether to
    // render it as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* imageLabel(const QString& name, int side, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(side, side);
    // A picture of any size is scaled to fill the fixed square, so the row's width does not depend
    // on the image.
    label->setScaledContents(true);
    return label;
}

void setOpacity(QWidget* widget, double opacity)
{
    // The effect from an earlier call is reused, and the widget owns it once it is set.
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

// The offline mark, tinted with the accent colour: the "cloud_off" glyph of the icon font where
// it is installed, a crossed circle otherwise.
QPixmap offlineImage(int side)
{
    // The static makes the font load once, on the first call; an id below 0 means loading failed
    // and leaves the family empty.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"));
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    QPixmap pixmap(side * 2, side * 2);
    // Twice the pixels with a ratio of 2 keeps the mark sharp on dense screens while painting
    // stays in logical units: side 20 gives a 40 by 40 pixmap drawn on as 20 by 20.
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kAccent1, 1.5));
    if (!family.isEmpty()) {
        QFont font(family);
        font.setPixelSize(side);
        painter.setFont(font);
        // The icon font turns this text into one glyph by ligature, so it must be spelled exactly
        // so.
        painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, QStringLiteral("cloud_off"));
    } else {
        // The inset of 2 keeps the stroke inside the pixmap: side 20 gives a circle 16 wide, from
        // 2 to 18.
        const QRectF circle(2, 2, side - 4, side - 4);
        painter.drawEllipse(circle);
        painter.drawLine(circle.topRight(), circle.bottomLeft());
    }
    return pixmap;
}

} // namespace

ZRParticipantTableCellView::ZRParticipantTableCellView(QWidget* parent)
    : QWidget(parent)
    , m_imgParticipant(imageLabel(QStringLiteral("imgParticipant"), kAvatarSide, this))
    , m_imgTeamSymbol(imageLabel(QStringLiteral("imgTeamSymbol"), kSymbolSide, this))
    , m_imgOffline(imageLabel(QStringLiteral("imgOffline"), kSymbolSide, this))
    , m_lblName(textLabel(QStringLiteral("lblName"), this))
    , m_lblEmail(textLabel(QStringLiteral("lblEmail"), this))
    , m_lblTeamName(textLabel(QStringLiteral("lblTeamName"), this))
{
    m_lblEmail->setStyleSheet(QStringLiteral("color: #6B7280;"));
    m_lblTeamName->setStyleSheet(QStringLiteral("color: #4B5563;"));
    m_imgOffline->setPixmap(offlineImage(kSymbolSide));
    m_imgOffline->setToolTip(tr("Offline", "participant row offline icon"));

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_lblName);
    texts->addWidget(m_lblEmail);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(8);
    layout->addWidget(m_imgParticipant);
    layout->addLayout(texts, 1);
    layout->addWidget(m_imgOffline);
    layout->addWidget(m_imgTeamSymbol);
    layout->addWidget(m_lblTeamName);
}

void ZRParticipantTableCellView::setOnline(bool online)
{
    m_online = online;
    // Just the picture, name and email fade; the offline icon and the team's name and symbol stay
    // at full strength.
    const double opacity = online ? 1.0 : kOfflineOpacity;
    setOpacity(m_imgParticipant, opacity);
    setOpacity(m_lblName, opacity);
    setOpacity(m_lblEmail, opacity);
}
