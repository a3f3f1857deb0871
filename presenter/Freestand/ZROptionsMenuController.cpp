/*
 * Turns a triggered menu action into a single call. makeMenuItems creates the actions and records
 * them through the setters; a triggered action is passed to menuItemClicked, which compares it
 * with the recorded pointers and calls the delegate or, for the feedback entry, openFeedbackPage.
 * The page address and the function that opens it are fixed at construction.
 */
#include "Freestand/ZROptionsMenuController.h"

#include "Freestand/ZROptionsMenuControllerDelegate.h"

ZROptionsMenuController::ZROptionsMenuController(QString feedbackPageAddress, OpenURL openURL, QObject* parent)
    : QObject(parent)
    , m_feedbackPageAddress(std::move(feedbackPageAddress))
    , m_openURL(std::move(openURL))
{
}

QList<QAction*> ZROptionsMenuController::makeMenuItems(QObject* owner)
{
    const auto make = [this, owner](const QString& title) {
        auto* item = new QAction(title, owner);
        // The controller is the context object, so the connection ends with it even if owner keeps
        // the item. An action made elsewhere and given to a setter is not connected here.
        connect(item, &QAction::triggered, this, [this, item] { menuItemClicked(item); });
        return item;
    };
    setMenuItemChat(make(tr("Chat", "options menu item")));
    setMenuItemParticipants(make(tr("Participants", "options menu item")));
    setMenuItemResponses(make(tr("Responses", "options menu item")));
    setMenuItemAnonymous(make(QString()));
    setMenuItemJoinInformation(make(tr("Join Information", "options menu item")));
    setMenuItemPreferences(make(tr("Preferences…", "options menu item")));
    setMenuItemFeedback(make(tr("Feedback", "options menu item")));
    return {m_menuItemChat,      m_menuItemParticipants,    m_menuItemResponses,
            m_menuItemAnonymous, m_menuItemJoinInformation, m_menuItemPreferences,
            m_menuItemFeedback};
}

bool ZROptionsMenuController::matches(const QPointer<QAction>& item, const QObject* sender)
{
    // The pointer clears itself when its action is deleted; testing it first keeps a cleared entry
    // from equalling a null sender.
    return item && item.data() == sender;
}

void ZROptionsMenuController::menuItemClicked(QObject* sender)
{
    ZROptionsMenuControllerDelegate* delegate = m_delegate;
    if (!delegate || !sender)
        return;
    if (matches(m_menuItemChat, sender))
        delegate->showChatWindow();
    else if (matches(m_menuItemParticipants, sender))
        delegate->showParticipantsWindow();
    else if (matches(m_menuItemResponses, sender))
        delegate->showResponsesWindow();
    else if (matches(m_menuItemAnonymous, sender))
        delegate->toggleAnonymous();
    else if (matches(m_menuItemJoinInformation, sender))
        delegate->showJoinInformationWindow();
    else if (matches(m_menuItemPreferences, sender))
        delegate->showPreferences();
    else if (matches(m_menuItemFeedback, sender))
        openFeedbackPage();
}

void ZROptionsMenuController::openFeedbackPage() const
{
    // Strict parsing rejects malformed text instead of repairing it. The host is tested too: a
    // bare host name without a scheme parses as a path, leaving host and scheme empty, so nothing
    // opens. QUrl lower-cases the scheme, so HTTPS in capitals passes.
    const QUrl address(m_feedbackPageAddress, QUrl::StrictMode);
    const bool webPage = address.isValid() && !address.host().isEmpty()
        && (address.scheme() == QStringLiteral("https") || address.scheme() == QStringLiteral("http"));
    if (webPage && m_openURL)
        m_openURL(address);
}
