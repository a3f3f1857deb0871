#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class ZROptionsMenuControllerDelegate;

// The object behind the strip's options menu: a chosen item becomes a request to the delegate,
// the strip; the feedback item opens the feedback page. Nothing happens without a delegate.
// Items are recognised by identity only. Main thread.
class ZROptionsMenuController : public QObject
{
    Q_OBJECT

public:
    using OpenURL = std::function<bool(const QUrl&)>;

    // feedbackPageAddress is opened by the feedback item when it is a valid web address.
    ZROptionsMenuController(QString feedbackPageAddress, OpenURL openURL, QObject* parent = nullptr);

    // Makes every item, titled (the anonymous item's title is the strip's), owned by owner and
    // sending menuItemClicked, in the menu's order.
    QList<QAction*> makeMenuItems(QObject* owner);

    QAction* menuItemChat() const { return m_menuItemChat; }
    void setMenuItemChat(QAction* item) { m_menuItemChat = item; }
    QAction* menuItemParticipants() const { return m_menuItemParticipants; }
    void setMenuItemParticipants(QAction* item) { m_menuItemParticipants = item; }
    QAction* menuItemResponses() const { return m_menuItemResponses; }
    void setMenuItemResponses(QAction* item) { m_menuItemResponses = item; }
    QAction* menuItemAnonymous() const { return m_menuItemAnonymous; }
    void setMenuItemAnonymous(QAction* item) { m_menuItemAnonymous = item; }
    QAction* menuItemJoinInformation() const { return m_menuItemJoinInformation; }
    void setMenuItemJoinInformation(QAction* item) { m_menuItemJoinInformation = item; }
    QAction* menuItemPreferences() const { return m_menuItemPreferences; }
    void setMenuItemPreferences(QAction* item) { m_menuItemPreferences = item; }
    QAction* menuItemFeedback() const { return m_menuItemFeedback; }
    void setMenuItemFeedback(QAction* item) { m_menuItemFeedback = item; }

    // The delegate outlives the controller or is set back to null first.
    ZROptionsMenuControllerDelegate* delegate() const { return m_delegate; }
    void setDelegate(ZROptionsMenuControllerDelegate* delegate) { m_delegate = delegate; }

    void menuItemClicked(QObject* sender);

private:
    static bool matches(const QPointer<QAction>& item, const QObject* sender);
    void openFeedbackPage() const;

    QString m_feedbackPageAddress;
    OpenURL m_openURL;
    QPointer<QAction> m_menuItemChat;
    QPointer<QAction> m_menuItemParticipants;
    QPointer<QAction> m_menuItemResponses;
    QPointer<QAction> m_menuItemAnonymous;
    QPointer<QAction> m_menuItemJoinInformation;
    QPointer<QAction> m_menuItemPreferences;
    QPointer<QAction> m_menuItemFeedback;
    ZROptionsMenuControllerDelegate* m_delegate = nullptr;
};
