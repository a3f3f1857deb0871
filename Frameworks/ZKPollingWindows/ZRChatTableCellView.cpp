/*
 * Builds one row of the chat list and fills it from a message. The constructor nests the avatar
 * and the texts in a layout on the bubble, and the bubble in m_rowLayout. setMessage() then sets
 * the texts, the margins of m_rowLayout and the bubble's colours, all by the sender's role. The
 * margins are the only record of which side the bubble is on, and the two constraint getters read
 * them back.
 */
#include "ZKPollingWindows/ZRChatTableCellView.h"

#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKPollingWindows/ZRChatCustomView.h"
#include "ZKWebService/ZRVelaChatMessage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

constexpr int kAvatarSide = 32;

QLabel* plainLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Names and messages are typed by participants; QLabel's default format would render markup
    // found in them.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

} // namespace

ZRChatTableCellView::ZRChatTableCellView(QWidget* parent)
    : QWidget(parent)
    , m_avatarImageView(new QLabel(this))
    , m_senderLabel(plainLabel(this))
    , m_headerLabel(plainLabel(this))
    , m_messageLabel(plainLabel(this))
    , m_chatView(new ZRChatCustomView(this))
    , m_rowLayout(new QHBoxLayout(this))
{
    m_avatarImageView->setObjectName(QStringLiteral("avatarImageView"));
    m_senderLabel->setObjectName(QStringLiteral("senderLabel"));
    m_headerLabel->setObjectName(QStringLiteral("headerLabel"));
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_chatView->setObjectName(QStringLiteral("chatView"));

    m_avatarImageView->setTextFormat(Qt::PlainText);
    m_avatarImageView->setFixedSize(kAvatarSide, kAvatarSide);
    // Stretches an avatar of whatever size to the fixed 32 by 32 box.
    m_avatarImageView->setScaledContents(true);
    QFont bold = m_senderLabel->font();
    bold.setBold(true);
    bold.setPointSize(12);
    m_senderLabel->setFont(bold);
    m_senderLabel->setWordWrap(true);
    m_headerLabel->setStyleSheet(QStringLiteral("color: #4B5563;"));
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setStyleSheet(QStringLiteral("color: #1F2328;"));

    auto* header = new QHBoxLayout;
    header->setSpacing(0);
    header->addWidget(m_senderLabel, 0, Qt::AlignBottom);
    header->addWidget(m_headerLabel, 0, Qt::AlignBottom);
    header->addStretch(1);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addLayout(header);
    texts->addWidget(m_messageLabel);
    // Adding the widgets to this layout makes them children of the bubble, although they were
    // created as children of the row.
    auto* bubble = new QHBoxLayout(m_chatView);
    // The layout covers the whole widget, but the outline is drawn kInset inside it: 5 + 8 = 13
    // leaves 8 between outline and content.
    const int inside = ZRChatCustomView::kInset + 8;
    bubble->setContentsMargins(inside, inside, inside, inside);
    bubble->setSpacing(8);
    bubble->addWidget(m_avatarImageView, 0, Qt::AlignTop);
    bubble->addLayout(texts, 1);

    m_rowLayout->setContentsMargins(kNearMargin, 0, kFarMargin, 0);
    m_rowLayout->addWidget(m_chatView);
}

void ZRChatTableCellView::setMessage(const ZRVelaChatMessage& message, const QString& detail, const QImage& avatar)
{
    m_senderLabel->setText(message.sender.displayName());
    m_headerLabel->setText(detail);
    m_messageLabel->setText(message.text);
    m_avatarImageView->setPixmap(QPixmap::fromImage(avatar));
    const bool instructor = message.sender.role == ZRVelaParticipantRole::instructor;
    // The wide margin pushes the bubble to the other side: an instructor's row gets 60 left and 5
    // right, a learner's 5 and 60.
    if (instructor)
        m_rowLayout->setContentsMargins(kFarMargin, 0, kNearMargin, 0);
    else
        m_rowLayout->setContentsMargins(kNearMargin, 0, kFarMargin, 0);
    m_chatView->setBorderColor(instructor ? ZRNamedColors::chatInstructorBorder() : ZRNamedColors::chatLearnerBorder());
    m_chatView->setBackgroundColor(instructor ? ZRNamedColors::chatInstructorBackground()
                                              : ZRNamedColors::chatLearnerBackground());
    // The colour setters only store their values, so the repaint has to be asked for here.
    m_chatView->update();
}

int ZRChatTableCellView::leadingConstraint() const
{
    return m_rowLayout->contentsMargins().left();
}

int ZRChatTableCellView::trailingConstraint() const
{
    return m_rowLayout->contentsMargins().right();
}
