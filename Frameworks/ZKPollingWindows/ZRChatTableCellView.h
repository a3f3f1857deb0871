#pragma once

#include <QImage>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class ZRChatCustomView;
struct ZRVelaChatMessage;

// One chat message as a bubble with the sender's avatar, name, role and time: the presenter's
// messages sit towards the trailing edge, the participants' towards the leading edge. Every text
// is shown as plain text.
class ZRChatTableCellView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kNearMargin = 5;
    static constexpr int kFarMargin = 60;

    explicit ZRChatTableCellView(QWidget* parent = nullptr);

    // detail follows the sender's name in the header (", Learner, 9:05 AM").
    void setMessage(const ZRVelaChatMessage& message, const QString& detail, const QImage& avatar);

    // The bubble's distances from the row's leading and trailing edges.
    int leadingConstraint() const;
    int trailingConstraint() const;
    ZRChatCustomView* chatView() const { return m_chatView; }

private:
    QLabel* m_avatarImageView;
    QLabel* m_senderLabel;
    QLabel* m_headerLabel;
    QLabel* m_messageLabel;
    ZRChatCustomView* m_chatView;
    QHBoxLayout* m_rowLayout;
};
