#pragma once

#include "AppKit/ViewController.h"
#include "Foundation/GuardedSharedPointer.h"
#include "Foundation/LifetimeGuard.h"
#include "Foundation/NotificationCenter.h"
#include "ZKPollingWindows/TeamType.h"
#include "ZKWebService/ZRVelaParticipant.h"
#include "ZKWebService/ZRVelaTeam.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QUrl>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableWidget;
class ZRAvatarService;
class ZRImageDownloaderProtocol;
class ZRParticipantTableCellView;
class ZRSimulatedPolling;
class ZRThemeButtonCell;
class ZRVelaPollingSession;
class ZRVelaWebServiceProtocol;
struct TeamRequest;

// Lists the participants of a polling session, searches them by name and filters them by team,
// and starts or ends teams: in simulated polling through the simulated engine, otherwise at the
// web service. Everything it shows it reads from the session.
class ZRParticipantViewController : public ViewController
{
    Q_OBJECT

public:
    explicit ZRParticipantViewController(ZRVelaWebServiceProtocol& webService = defaultWebService(),
                                         ZRSimulatedPolling& simulated = defaultSimulatedPolling(),
                                         ZRAvatarService& avatars = defaultAvatarService(),
                                         ZRImageDownloaderProtocol& images = defaultImageDownloader(),
                                         NotificationCenter& center = NotificationCenter::defaultCenter(),
                                         QWidget* parent = nullptr);
    ~ZRParticipantViewController() override;

    std::shared_ptr<ZRVelaPollingSession> pollingSession() const;
    // From any thread; the window refreshes from the session on the main queue.
    void setPollingSession(std::shared_ptr<ZRVelaPollingSession> session);

    const QList<ZRVelaParticipant>& participants() const { return m_participants; }
    const QList<ZRVelaTeam>& teams() const { return m_teams; }
    bool isTeamsEnabled() const { return m_isTeamsEnabled; }

    // Actions of the Start/End Teams button, the team pop-up and the search field.
    void btnStartTeamsClicked();
    void popUpButtonTeamNamesClicked();
    void searchFieldSearch(const QString& searchText);

    int numberOfRows() const { return int(m_participants.size()); }
    // The row view for row, filled from its participant; the table's own view when it has one.
    ZRParticipantTableCellView* tableViewViewFor(int row);
    // Offline participants cannot be selected.
    bool shouldSelectRow(int row) const;

    // The start-teams sheet's handler: forms count teams named by type.
    void startTeams(int count, TeamType type);

    // Participants, polling and team notifications, from any thread.
    void notificationCallback(const Notification& notification);

    static ZRVelaWebServiceProtocol& defaultWebService();
    static ZRSimulatedPolling& defaultSimulatedPolling();
    static ZRAvatarService& defaultAvatarService();
    static ZRImageDownloaderProtocol& defaultImageDownloader();

protected:
    void viewDidLoad() override;

private:
    void refreshFromSession();
    void reloadTeamsPopUp();
    void setTeamsEnabled(bool enabled);
    void showStartTeamsSheet();
    void createTeamsAtService(const QList<TeamRequest>& teams, TeamType teamType);
    void teamsCreated(bool success, int statusCode, qsizetype count, TeamType teamType);
    void endCurrentTeams();
    void refreshParticipants(const QString& searchText);
    void reloadTable();
    void showTeamSymbol(ZRParticipantTableCellView* cell, const ZRVelaTeam& team);
    void showTeamSymbol(ZRParticipantTableCellView* cell, const QImage& image);
    void teamSymbolLoaded(const QUrl& url, const QImage& image);
    std::optional<int> selectedTeamTag() const;
    void onMainQueue(void (ZRParticipantViewController::*step)());

    QLineEdit* m_searchField;
    QTableWidget* m_tableView;
    QLabel* m_emptyStateLabel;
    QStackedWidget* m_listArea;
    QLabel* m_participantCountLabel;
    ZRThemeButtonCell* m_btnStartTeams;
    QComboBox* m_popUpButtonTeamNames;
    const QFont m_menuItemHeaderFont;
    QList<ZRVelaParticipant> m_participants;
    QList<ZRVelaTeam> m_teams;
    bool m_isTeamsEnabled = false;
    // A row that waits for the symbol of its participant's team.
    struct WaitingSymbolRow {
        QPointer<ZRParticipantTableCellView> cell;
        QString participantId;
    };
    QHash<QUrl, QImage> m_teamSymbols;
    QHash<QUrl, QList<WaitingSymbolRow>> m_waitingTeamSymbols;

    ZRVelaWebServiceProtocol& m_webService;
    ZRSimulatedPolling& m_simulated;
    ZRAvatarService& m_avatars;
    ZRImageDownloaderProtocol& m_images;
    NotificationCenter& m_center;
    GuardedSharedPointer<ZRVelaPollingSession> m_pollingSession;
    ObserverToken m_connectionCountToken;
    ObserverToken m_pollingOpenedToken;
    ObserverToken m_pollingClosedToken;
    ObserverToken m_teamsDataToken;
    LifetimeGuard m_lifetime;
};
