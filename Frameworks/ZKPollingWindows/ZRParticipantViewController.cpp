/*
 * Runs the participants window: a searchable table filtered by team, a count line, and the button
 * that starts or ends teams. Sessions, notifications and service answers may come from other
 * threads, so they are passed to the main queue through a lifetime handle and dropped once the
 * window is gone. Changes of session, search text, team choice or connection count lead to
 * refreshParticipants, which rebuilds m_participants and refills the table. The widgets, m_teams
 * and the symbol maps have no lock and belong to the main thread; the session pointer is guarded.
 */
#include "ZKPollingWindows/ZRParticipantViewController.h"

#include "AppKit/Storyboard.h"
#include "Foundation/Dispatch.h"
#include "ZKAvatar/ZKAvatar/Avatar/ZRAvatarService.h"
#include "ZKPolling/ZKPollingNotifications.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKPollingWindows/ZRParticipantList.h"
#include "ZKPollingWindows/ZRParticipantTableCellView.h"
#include "ZKPollingWindows/ZRStartTeamsViewController.h"
#include "ZKUI/ZRThemeButtonCell.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "ZKWebService/ZRImageDownloader.h"
#include "ZKWebService/ZRServerURLs.h"
#include "ZKWebService/ZRVelaWebService.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kStatusBadRequest = 400;

QFont semiboldSystemFont()
{
    QFont font;
    font.setPointSize(13);
    font.setWeight(QFont::DemiBold);
    return font;
}

// Empty without a current region; teamImageFetchable then rejects each address, so no team symbols
// are loaded.
QString cdnContentUrl()
{
    const std::optional<ZRRegion> region = ZRServerURLs::currentRegion();
    return region ? region->cdnContentUrl : QString();
}

} // namespace

// The services and the notification center are kept as references and not owned, so they must
// outlive the window. Nothing is observed or loaded until viewDidLoad.
ZRParticipantViewController::ZRParticipantViewController(ZRVelaWebServiceProtocol& webService,
                                                         ZRSimulatedPolling& simulated, ZRAvatarService& avatars,
                                                         ZRImageDownloaderProtocol& images, NotificationCenter& center,
                                                         QWidget* parent)
    : ViewController(parent)
    , m_searchField(new QLineEdit(this))
    , m_tableView(new QTableWidget(this))
    , m_emptyStateLabel(new QLabel(this))
    , m_listArea(new QStackedWidget(this))
    , m_participantCountLabel(new QLabel(this))
    , m_btnStartTeams(new ZRThemeButtonCell(tr("Start Teams", ""), this))
    , m_popUpButtonTeamNames(new QComboBox(this))
    , m_menuItemHeaderFont(semiboldSystemFont())
    , m_webService(webService)
    , m_simulated(simulated)
    , m_avatars(avatars)
    , m_images(images)
    , m_center(center)
{
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_emptyStateLabel->setObjectName(QStringLiteral("emptyStateLabel"));
    m_participantCountLabel->setObjectName(QStringLiteral("participantCountLabel"));
    m_btnStartTeams->setObjectName(QStringLiteral("btnStartTeams"));
    m_popUpButtonTeamNames->setObjectName(QStringLiteral("popUpButtonTeamNames"));
    setWindowTitle(tr("Participants", "participants window title"));

    m_searchField->setPlaceholderText(tr("Search", "participants search field placeholder"));
    m_searchField->setClearButtonEnabled(true);
    connect(m_searchField, &QLineEdit::textChanged, this, &ZRParticipantViewController::searchFieldSearch);
    // activated fires for the user's choice but not for setCurrentIndex, which is why
    // reloadTeamsPopUp calls the handler itself.
    connect(m_popUpButtonTeamNames, &QComboBox::activated, this,
            &ZRParticipantViewController::popUpButtonTeamNamesClicked);
    connect(m_btnStartTeams, &QPushButton::clicked, this, &ZRParticipantViewController::btnStartTeamsClicked);

    m_tableView->setColumnCount(1);
    m_tableView->horizontalHeader()->hide();
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    m_tableView->verticalHeader()->hide();
    m_tableView->setShowGrid(false);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setMinimumSize(360, 300);

    m_emptyStateLabel->setTextFormat(Qt::PlainText);
    m_emptyStateLabel->setAlignment(Qt::AlignCenter);
    m_emptyStateLabel->setWordWrap(true);
    m_emptyStateLabel->setStyleSheet(QStringLiteral("background: white; border: 1px solid #D1D5DB; color: #6B7280;"));
    // The stack shows one of the two pages at a time; refreshParticipants picks which.
    m_listArea->addWidget(m_tableView);
    m_listArea->addWidget(m_emptyStateLabel);

    m_participantCountLabel->setTextFormat(Qt::PlainText);
    m_participantCountLabel->setStyleSheet(QStringLiteral("color: #4B5563;"));

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addWidget(m_searchField, 1);
    top->addWidget(m_popUpButtonTeamNames);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    bottom->addWidget(m_participantCountLabel, 1);
    bottom->addWidget(m_btnStartTeams);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addLayout(top);
    layout->addWidget(m_listArea, 1);
    layout->addLayout(bottom);
}

ZRParticipantViewController::~ZRParticipantViewController()
{
    // The observers hold a bare this, so they are removed first, before the members go. Ending the
    // lifetime then disarms the blocks already queued through its handles.
    m_connectionCountToken.reset();
    m_pollingOpenedToken.reset();
    m_pollingClosedToken.reset();
    m_teamsDataToken.reset();
    m_lifetime.end();
}

ZRVelaWebServiceProtocol& ZRParticipantViewController::defaultWebService()
{
    return ZRVelaWebService::sharedInstance();
}

ZRSimulatedPolling& ZRParticipantViewController::defaultSimulatedPolling()
{
    return ZRSimulatedPolling::sharedInstance();
}

ZRAvatarService& ZRParticipantViewController::defaultAvatarService()
{
    return ZRAvatarService::sharedInstance();
}

ZRImageDownloaderProtocol& ZRParticipantViewController::defaultImageDownloader()
{
    return ZRImageDownloader::sharedInstance();
}

std::shared_ptr<ZRVelaPollingSession> ZRParticipantViewController::pollingSession() const
{
    return m_pollingSession.get();
}

// May be called off the main thread: the pointer goes into the guarded member and the widgets are
// touched later, on the main queue. The queued step reads the session again, so it works on
// whichever was set last.
void ZRParticipantViewController::setPollingSession(std::shared_ptr<ZRVelaPollingSession> session)
{
    m_pollingSession.set(std::move(session));
    onMainQueue(&ZRParticipantViewController::refreshFromSession);
}

// Queues a member function to run on the main queue, skipped if the window has been destroyed by
// then.
void ZRParticipantViewController::onMainQueue(void (ZRParticipantViewController::*step)())
{
    Dispatch::main().async([window = m_lifetime.handle(this), step] {
        if (ZRParticipantViewController* alive = window.alive())
            (alive->*step)();
    });
}

void ZRParticipantViewController::viewDidLoad()
{
    // One callback serves the four notifications and tells them apart by name. Registering before
    // the first refresh means an update that arrives in between is not missed.
    const auto callback = [this](const Notification& notification) { notificationCallback(notification); };
    m_connectionCountToken = m_center.addObserver(kNotificationMobileResponsesConnectionCountUpdated, callback);
    m_pollingOpenedToken = m_center.addObserver(kNotificationPollingOpened, callback);
    m_pollingClosedToken = m_center.addObserver(kNotificationPollingClosed, callback);
    m_teamsDataToken = m_center.addObserver(kNotificationTeamsDataUpdated, callback);
    refreshParticipants(QString());
    m_popUpButtonTeamNames->hide();
    setTeamsEnabled(false);
}

// Does no work on the posting thread; each branch queues its change for the main queue.
void ZRParticipantViewController::notificationCallback(const Notification& notification)
{
    const QString& name = notification.name();
    if (name == kNotificationMobileResponsesConnectionCountUpdated) {
        Dispatch::main().async([window = m_lifetime.handle(this)] {
            // The search text is read when the block runs, not when the notification arrives, so
            // typing done meanwhile counts.
            if (ZRParticipantViewController* alive = window.alive())
                alive->refreshParticipants(alive->m_searchField->text());
        });
    } else if (name == kNotificationPollingOpened) {
        Dispatch::main().async([window = m_lifetime.handle(this)] {
            if (ZRParticipantViewController* alive = window.alive())
                alive->m_btnStartTeams->setEnabled(false);
        });
    } else if (name == kNotificationPollingClosed) {
        // Goes through the main queue twice, so the button is enabled after blocks that were
        // already waiting when the first one ran.
        Dispatch::main().async([window = m_lifetime.handle(this)] {
            Dispatch::main().async([window] {
                if (ZRParticipantViewController* alive = window.alive())
                    alive->m_btnStartTeams->setEnabled(true);
            });
        });
    } else if (name == kNotificationTeamsDataUpdated) {
        Dispatch::main().async([window = m_lifetime.handle(this)] {
            ZRParticipantViewController* self = window.alive();
            if (!self)
                return;
            // Without a session m_teams stays as it is, and the pop-up is rebuilt from it.
            if (const std::shared_ptr<ZRVelaPollingSession> session = self->pollingSession())
                self->m_teams = session->getTeams();
            self->reloadTeamsPopUp();
        });
    }
}

void ZRParticipantViewController::refreshFromSession()
{
    refreshParticipants(QString());
    const std::shared_ptr<ZRVelaPollingSession> session = pollingSession();
    // The teams state is the new session's alone.
    m_teams = session ? session->getTeams() : QList<ZRVelaTeam>();
    if (!m_teams.isEmpty()) {
        // Refreshes the table as well, now with the new session's teams.
        reloadTeamsPopUp();
    } else {
        // Clearing leaves the pop-up without a current item, so selectedTeamTag gives nothing and
        // no team filter applies.
        m_popUpButtonTeamNames->clear();
        setTeamsEnabled(false);
    }
    // A session may already be polling when it is set, and its opened notification has then gone
    // by, so the state is read directly.
    m_btnStartTeams->setEnabled(!session || !session->polling());
}

// Keeps the flag, the button's text and the pop-up's visibility in step. btnStartTeamsClicked
// chooses between starting and ending by this flag, so it should change nowhere else.
void ZRParticipantViewController::setTeamsEnabled(bool enabled)
{
    m_isTeamsEnabled = enabled;
    m_btnStartTeams->setText(enabled ? tr("End Teams", "") : tr("Start Teams", ""));
    m_popUpButtonTeamNames->setVisible(enabled);
}

// Rebuilds the pop-up from m_teams and drops the user's earlier choice. The header takes item 0,
// so the team at index i sits at item i + 1 with tag i. With teams Red and Blue and the all-teams
// entry added in front, Red is at item 2 with tag 1, its index in m_teams.
void ZRParticipantViewController::reloadTeamsPopUp()
{
    m_popUpButtonTeamNames->clear();
    m_teams = ZRParticipantList::withAllTeamsEntry(m_teams);
    m_popUpButtonTeamNames->addItem(tr("Select team name...", ""), ZRParticipantList::kHeaderTag);
    for (qsizetype index = 0; index < m_teams.size(); ++index) {
        const QString& name = m_teams.at(index).name;
        // The team name serves as the translation key; a name without a translation is shown
        // unchanged.
        m_popUpButtonTeamNames->addItem(tr(name.toUtf8().constData(), ""), int(index));
        m_popUpButtonTeamNames->setItemData(int(index) + 1, m_menuItemHeaderFont, Qt::FontRole);
    }
    // Item 1 is the first team in m_teams, which is the all-teams entry when it was added just
    // above.
    m_popUpButtonTeamNames->setCurrentIndex(1);
    popUpButtonTeamNamesClicked();
    // The all-teams entry alone does not count, so an empty list from the session shows Start
    // Teams and hides the pop-up.
    setTeamsEnabled(ZRParticipantList::hasRealTeam(m_teams));
}

// Gives the tag that rows expects: an index into m_teams or the header's tag. An index of -1 means
// nothing is selected, and toInt() on its empty data would give 0, the first team, so it is caught
// here.
std::optional<int> ZRParticipantViewController::selectedTeamTag() const
{
    if (m_popUpButtonTeamNames->currentIndex() < 0)
        return std::nullopt;
    return m_popUpButtonTeamNames->currentData().toInt();
}

void ZRParticipantViewController::popUpButtonTeamNamesClicked()
{
    if (m_popUpButtonTeamNames->currentIndex() < 0)
        return;
    refreshParticipants(m_searchField->text());
}

void ZRParticipantViewController::searchFieldSearch(const QString& searchText)
{
    refreshParticipants(searchText);
}

void ZRParticipantViewController::btnStartTeamsClicked()
{
    if (m_isTeamsEnabled)
        endCurrentTeams();
    else
        showStartTeamsSheet();
}

void ZRParticipantViewController::showStartTeamsSheet()
{
    std::unique_ptr<ZRStartTeamsViewController> sheet = instantiate<ZRStartTeamsViewController>(
        QStringLiteral("ParticipantWindow"), QStringLiteral("ZRStartTeamsViewController"));
    if (!sheet)
        return;
    // The handler runs later, when the sheet calls it, so it holds a QPointer and does nothing if
    // the window has been deleted.
    sheet->setHandlerForStartTeam([window = QPointer(this)](int count, TeamType type) {
        if (window)
            window->startTeams(count, type);
    });
    // release() gives up ownership here, so the sheet's lifetime is in the hands of
    // presentAsSheet.
    presentAsSheet(sheet.release());
}

// A session that allows simulated participants starts teams in the simulation and sends nothing to
// the web service. Otherwise the button is disabled until teamsCreated, so a second click cannot
// send a second request.
void ZRParticipantViewController::startTeams(int count, TeamType type)
{
    const QList<TeamRequest> requests = ZRParticipantList::teamRequests(count, type, cdnContentUrl());
    const std::shared_ptr<ZRVelaPollingSession> session = pollingSession();
    if (!session)
        return;
    if (session->allowSimulated()) {
        m_simulated.startTeams(requests);
        return;
    }
    m_btnStartTeams->setEnabled(false);
    createTeamsAtService(requests, type);
}

void ZRParticipantViewController::createTeamsAtService(const QList<TeamRequest>& teams, TeamType teamType)
{
    // The call is made on a global queue so the main thread does not wait for it. The block holds
    // a reference to the service and copies of the rest; the window is reached just through its
    // handle, back on the main queue.
    Dispatch::global().async([&service = m_webService, teams, teamType, window = m_lifetime.handle(this)] {
        // The count is that of the requests built, which can be lower than the number picked,
        // since teamRequests cuts it to the table's size.
        service.createTeams(teams, [count = teams.size(), teamType, window](bool success, int statusCode) {
            Dispatch::main().async([=] {
                if (ZRParticipantViewController* alive = window.alive())
                    alive->teamsCreated(success, statusCode, count, teamType);
            });
        });
    });
}

void ZRParticipantViewController::teamsCreated(bool success, int statusCode, qsizetype count, TeamType teamType)
{
    // Enabled whatever the outcome, so a failed start can be repeated.
    m_btnStartTeams->setEnabled(true);
    if (success) {
        setTeamsEnabled(true);
        m_center.post(kNotificationTeamCreated,
                      QVariantMap{{QStringLiteral("count"), int(count)},
                                  {QStringLiteral("teamType"), teamTypeRawValue(teamType)}});
    } else if (statusCode == kStatusBadRequest) {
        // A 400 answer also switches the window to End Teams, but posts no notification. Other
        // failures leave the state as it was.
        setTeamsEnabled(true);
    }
}

// Mirrors startTeams: the simulation ends its own teams, otherwise the service deletes them and
// the button stays disabled until the answer is back on the main queue.
void ZRParticipantViewController::endCurrentTeams()
{
    const std::shared_ptr<ZRVelaPollingSession> session = pollingSession();
    if (!session)
        return;
    if (session->allowSimulated()) {
        m_simulated.endTeams();
        return;
    }
    m_btnStartTeams->setEnabled(false);
    m_webService.deleteTeams([window = m_lifetime.handle(this)](bool success) {
        Dispatch::main().async([window, success] {
            ZRParticipantViewController* self = window.alive();
            if (!self)
                return;
            // Enabled after a failure too, so the presenter can try again.
            self->m_btnStartTeams->setEnabled(true);
            // After a failure the flag stays set, so the next click asks for the deletion again.
            if (success)
                self->setTeamsEnabled(false);
        });
    });
}

// Main thread only. Rebuilds rows, count line and empty-state text from the session's current
// participants; without a session the list is empty. The caller passes the search text, so it need
// not be what the search field holds.
void ZRParticipantViewController::refreshParticipants(const QString& searchText)
{
    const std::shared_ptr<ZRVelaPollingSession> session = pollingSession();
    const QList<ZRVelaParticipant> all = session ? session->getParticipants() : QList<ZRVelaParticipant>();
    std::optional<int> tag;
    if (!m_teams.isEmpty()) {
        // Must come before rows(), which filters by the member lists filled here. Someone who has
        // joined since the last refresh would otherwise be missing from their team.
        ZRParticipantList::addMembers(m_teams, all);
        tag = selectedTeamTag();
    }
    m_participants = ZRParticipantList::rows(all, m_teams, tag, searchText);
    reloadTable();
    // The total counts everyone in the session, not the selected team. With 30 joined and 3
    // matches the line reads "3/30 Participants"; a team of 5 without a search reads "5
    // Participants".
    m_participantCountLabel->setText(ZRParticipantList::countLine(m_participants.size(), all.size(), searchText));
    // A search text takes precedence, so a search before anyone has joined reports no match. The
    // last case is reached when people have joined but the team filter left no rows.
    if (!searchText.isEmpty())
        m_emptyStateLabel->setText(tr("No participant matches the search.", "participants empty state"));
    else if (all.isEmpty())
        m_emptyStateLabel->setText(tr("No participants have joined yet.", "participants empty state"));
    else
        m_emptyStateLabel->setText(tr("No participants in this team.", "participants empty state"));
    m_listArea->setCurrentWidget(m_participants.isEmpty() ? static_cast<QWidget*>(m_emptyStateLabel) : m_tableView);
}

void ZRParticipantViewController::reloadTable()
{
    // Shrinking the count deletes the items and cell widgets of the dropped rows; the remaining
    // ones are reused below.
    m_tableView->setRowCount(numberOfRows());
    for (int row = 0; row < numberOfRows(); ++row) {
        auto* item = m_tableView->item(row, 0);
        if (!item) {
            item = new QTableWidgetItem;
            m_tableView->setItem(row, 0, item);
        }
        const Qt::ItemFlags selectable = shouldSelectRow(row) ? Qt::ItemIsSelectable : Qt::NoItemFlags;
        // An offline participant's row stays enabled, so it is not greyed out by the table, but it
        // cannot be selected.
        item->setFlags(Qt::ItemIsEnabled | selectable);
        ZRParticipantTableCellView* cell = tableViewViewFor(row);
        m_tableView->setRowHeight(row, cell->sizeHint().height());
    }
}

bool ZRParticipantViewController::shouldSelectRow(int row) const
{
    if (row < 0 || row >= m_participants.size())
        return false;
    // An unknown online state counts as online, as it does when the cell is filled.
    return m_participants.at(row).online.value_or(true);
}

// Creates or reuses the cell of a row and returns null outside m_participants. A reused cell still
// holds its former participant's data, so each field must be set again, including those that are
// empty now.
ZRParticipantTableCellView* ZRParticipantViewController::tableViewViewFor(int row)
{
    if (row < 0 || row >= m_participants.size())
        return nullptr;
    auto* cell = qobject_cast<ZRParticipantTableCellView*>(m_tableView->cellWidget(row, 0));
    if (!cell) {
        cell = new ZRParticipantTableCellView;
        // The table takes ownership of the cell, which is why it is created without a parent.
        m_tableView->setCellWidget(row, 0, cell);
    }
    const ZRVelaParticipant& participant = m_participants.at(row);
    // Set before the team symbol is asked for, because a waiting row is recorded under this
    // identifier.
    cell->setParticipantId(participant.id);
    cell->lblName()->setText(participant.displayName());

    QString lastName = participant.lastName;
    // Someone with a clicker identifier but no email shows the identifier in the email's place.
    // The last name is cleared for the avatar alone; the name label keeps the full display name.
    if (participant.email.isEmpty() && participant.clickerId && !participant.clickerId->isEmpty()) {
        cell->lblEmail()->setText(QStringLiteral("Clicker ID: ") + *participant.clickerId);
        lastName.clear();
    } else {
        cell->lblEmail()->setText(participant.email);
    }
    const bool online = participant.online.value_or(true);
    cell->imgOffline()->setVisible(!online);
    cell->setOnline(online);
    cell->imgParticipant()->setPixmap(
        QPixmap::fromImage(m_avatars.avatar(participant.email, participant.firstName, lastName)));

    cell->lblTeamName()->hide();
    // The first team that lists the participant wins, so one row shows at most one team.
    if (const std::optional<ZRVelaTeam> team = ZRParticipantList::teamOf(participant.id, m_teams)) {
        cell->lblTeamName()->setText(team->name);
        cell->lblTeamName()->show();
        showTeamSymbol(cell, *team);
    } else {
        cell->imgTeamSymbol()->clear();
    }
    return cell;
}

// Shows the symbol from m_teamSymbols if it is there, otherwise puts the row on the waiting list
// for its address and has teamSymbolLoaded finish the job.
void ZRParticipantViewController::showTeamSymbol(ZRParticipantTableCellView* cell, const ZRVelaTeam& team)
{
    const QUrl url(team.imageUrl);
    if (!ZRParticipantList::teamImageFetchable(url, cdnContentUrl())) {
        cell->imgTeamSymbol()->clear();
        return;
    }
    // Each address is fetched once; its symbol (or its failure) is kept for the window's session.
    if (const auto known = m_teamSymbols.constFind(url); known != m_teamSymbols.cend()) {
        showTeamSymbol(cell, *known);
        return;
    }
    QList<WaitingSymbolRow>& waiting = m_waitingTeamSymbols[url];
    // The cell may be deleted or reused before the image arrives, so it is held by QPointer
    // together with the participant it stood for.
    waiting.append({QPointer(cell), cell->participantId()});
    // The first waiting row starts the download and later ones just join it: five rows of one team
    // make one request.
    if (waiting.size() > 1)
        return;
    m_images.loadData(
        url, [window = m_lifetime.handle(this), url](std::optional<QByteArray> data, const std::optional<QString>&) {
            Dispatch::main().async([window, url, data = std::move(data)] {
                // Missing or undecodable data becomes a null image, which is how a failure is
                // recorded. The handle is checked here, on the main queue, not on the thread that
                // delivered the data.
                if (!window.expired())
                    window.lock()->teamSymbolLoaded(url, data ? QImage::fromData(*data) : QImage());
            });
        });
}

void ZRParticipantViewController::teamSymbolLoaded(const QUrl& url, const QImage& image)
{
    // Stored before the rows are served, so later refreshes find the symbol and do not wait again.
    m_teamSymbols.insert(url, image);
    // take() removes the list as it returns it, so no row is served twice for one download.
    for (const WaitingSymbolRow& row : m_waitingTeamSymbols.take(url)) {
        // The row may show another participant by now.
        if (row.cell && row.cell->participantId() == row.participantId)
            showTeamSymbol(row.cell, image);
    }
}

// A null image stands for a failed load and clears the label, so a reused cell does not keep its
// former team's symbol.
void ZRParticipantViewController::showTeamSymbol(ZRParticipantTableCellView* cell, const QImage& image)
{
    if (image.isNull())
        cell->imgTeamSymbol()->clear();
    else
        cell->imgTeamSymbol()->setPixmap(QPixmap::fromImage(image));
}
