#pragma once

#include "AppKit/ViewController.h"
#include "Foundation/Dispatch.h"
#include "Foundation/GuardedSharedPointer.h"
#include "Foundation/LifetimeGuard.h"
#include "Foundation/NotificationCenter.h"
#include "ZKAvatar/ZKAvatar/Avatar/ZRAvatarService.h"
#include "ZKPollingWindows/ZRCoalescedReload.h"
#include "ZKPollingWindows/ZRParticipantSortOrder.h"
#include "ZKWebService/ZRVelaParticipant.h"

#include <QImage>

#include <chrono>
#include <memory>
#include <optional>

class QLabel;
class QListView;
class QPushButton;
class QStackedLayout;
class ZRResponsesTableModel;
class ZRVelaPollingSession;

// Lists every participant of the session with the response to one polled question, and pages
// back and forth through the questions polled so far. It only reads the session.
class ZRResponsesViewController : public ViewController
{
    Q_OBJECT

public:
    // A burst of response notifications reloads the rows once, this long after its first one.
    static constexpr std::chrono::milliseconds kResponseReloadDelay{100};

    explicit ZRResponsesViewController(ZRAvatarService& avatars = ZRAvatarService::sharedInstance(),
                                       NotificationCenter& center = NotificationCenter::defaultCenter(),
                                       DispatchQueue& mainQueue = Dispatch::main(), QWidget* parent = nullptr);
    ~ZRResponsesViewController() override;

    std::shared_ptr<ZRVelaPollingSession> pollingSession() const;
    // From any thread; the participants, header and rows are refreshed on the main queue.
    void setPollingSession(std::shared_ptr<ZRVelaPollingSession> session);

    // The action of the back and the next button; any other sender is ignored.
    void buttonClicked(QObject* sender);
    // The five observed notifications, from any thread.
    void notificationCallback(const Notification& notification);

    std::optional<int> selectedQuestionIndex() const { return m_selectedQuestionIndex; }
    ZRResponsesTableModel* model() const { return m_model; }

protected:
    void viewDidLoad() override;

private:
    void refresh();
    void updateHeader(bool selectLast);
    void reloadTable();
    void showParticipants(QList<ZRVelaParticipant> participants);
    void showRowsOrEmptyState();

    QLabel* m_indexLabel;
    QLabel* m_questionLabel;
    QPushButton* m_backButton;
    QPushButton* m_nextButton;
    QListView* m_tableView;
    QLabel* m_emptyLabel;
    QStackedLayout* m_listStack;
    ZRResponsesTableModel* m_model;
    ZRAvatarService& m_avatars;
    NotificationCenter& m_center;
    DispatchQueue& m_mainQueue;
    GuardedSharedPointer<ZRVelaPollingSession> m_pollingSession;
    QImage m_correctImage;
    QImage m_incorrectImage;
    QImage m_noResponseImage;
    std::optional<int> m_selectedQuestionIndex;
    ZRCoalescedReload m_responseReload;
    // Kept between refreshes, so that only participants who joined since are sorted.
    ZRParticipantSortOrder m_participantOrder;
    ObserverToken m_connectionCountToken;
    ObserverToken m_openedToken;
    ObserverToken m_closedToken;
    ObserverToken m_responseToken;
    ObserverToken m_responseClearedToken;
    LifetimeGuard m_lifetime;
};
