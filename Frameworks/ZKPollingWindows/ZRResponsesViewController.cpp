/*
 * Shows the polled questions of a session one at a time, with a header, paging buttons and a list
 * of participants and their responses. Notifications about connections, opening and closing are
 * passed to the main queue through a lifetime handle, while response changes go through the
 * coalescing m_responseReload. updateHeader picks the question, takes a snapshot of the session
 * and gives it to the model; reloadTable renews only the rows. Participants reach the model
 * separately, sorted by m_participantOrder. m_selectedQuestionIndex links paging, header and rows,
 * and stays empty until updateHeader finds a polled question.
 */
#include "ZKPollingWindows/ZRResponsesViewController.h"

#include "ZKPolling/ZKPollingNotifications.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKPollingWindows/ZRResponseStatusImages.h"
#include "ZKPollingWindows/ZRResponseTableCellView.h"
#include "ZKPollingWindows/ZRResponsesTableModel.h"
#include "ZKUI/ZRWindowLook.h"
#include "ZKWebService/ZKWebServiceNotifications.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

ZRResponsesViewController::ZRResponsesViewController(ZRAvatarService& avatars, NotificationCenter& center,
                                                     DispatchQueue& mainQueue, QWidget* parent)
    : ViewController(parent)
    , m_indexLabel(new QLabel(this))
    , m_questionLabel(new QLabel(this))
    , m_backButton(new QPushButton(tr("Back", "previous polled question button"), this))
    , m_nextButton(new QPushButton(tr("Next", "next polled question button"), this))
    , m_tableView(new QListView(this))
    , m_emptyLabel(new QLabel(this))
    , m_listStack(new QStackedLayout)
    , m_model(new ZRResponsesTableModel(this))
    , m_avatars(avatars)
    , m_center(center)
    , m_mainQueue(mainQueue)
    , m_responseReload(mainQueue, kResponseReloadDelay, [this] { reloadTable(); })
{
    m_indexLabel->setObjectName(QStringLiteral("indexLabel"));
    m_questionLabel->setObjectName(QStringLiteral("questionLabel"));
    m_backButton->setObjectName(QStringLiteral("backButton"));
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_emptyLabel->setObjectName(QStringLiteral("emptyLabel"));
    setWindowTitle(tr("Responses", "responses window title"));

    m_indexLabel->setTextFormat(Qt::PlainText);
    ZRWindowLook::makeHeader(m_indexLabel);
    m_questionLabel->setTextFormat(Qt::PlainText);
    m_questionLabel->setStyleSheet(QStringLiteral("color: #6B7280;"));
    ZRWindowLook::makeSecondary(m_backButton);
    ZRWindowLook::makeSecondary(m_nextButton);
    connect(m_backButton, &QPushButton::clicked, this, [this] { buttonClicked(m_backButton); });
    connect(m_nextButton, &QPushButton::clicked, this, [this] { buttonClicked(m_nextButton); });

    // viewDidLoad casts the list's delegate back to this type, so another delegate class here
    // needs a change there too.
    auto* cells = new ZRResponseTableCellView(m_avatars, m_tableView);
    m_tableView->setItemDelegate(cells);
    m_tableView->setModel(m_model);
    m_tableView->setUniformItemSizes(true);
    m_tableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableView->setFocusPolicy(Qt::NoFocus);
    m_tableView->setMinimumSize(460, 320);
    m_emptyLabel->setTextFormat(Qt::PlainText);
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setWordWrap(true);
    m_emptyLabel->setStyleSheet(QStringLiteral("color: #6B7280;"));
    m_emptyLabel->setMinimumSize(460, 320);
    // The list and the label share one place; showRowsOrEmptyState decides which of them is
    // visible.
    m_listStack->addWidget(m_tableView);
    m_listStack->addWidget(m_emptyLabel);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(m_indexLabel);
    titles->addWidget(m_questionLabel);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addLayout(titles, 1);
    header->addWidget(m_backButton);
    header->addWidget(m_nextButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addLayout(header);
    layout->addLayout(m_listStack, 1);

    // No session is set yet, so this gives the "No Polled Questions" header with both buttons
    // disabled.
    updateHeader(false);
    reloadTable();
}

ZRResponsesViewController::~ZRResponsesViewController()
{
    // The tokens go before the lifetime ends, because a notification callback still asks
    // m_lifetime for a handle.
    m_connectionCountToken.reset();
    m_openedToken.reset();
    m_closedToken.reset();
    m_responseToken.reset();
    m_responseClearedToken.reset();
    m_lifetime.end();
}

std::shared_ptr<ZRVelaPollingSession> ZRResponsesViewController::pollingSession() const
{
    // The caller holds its own reference, so the session lives through the caller's work even if
    // setPollingSession replaces it meanwhile.
    return m_pollingSession.get();
}

void ZRResponsesViewController::setPollingSession(std::shared_ptr<ZRVelaPollingSession> session)
{
    m_pollingSession.set(std::move(session));
    // The queued block reads the session again when it runs, so after two quick calls both
    // refreshes show the later session. The selected index is kept, and updateHeader fits it to
    // the new session.
    m_mainQueue.async([controller = m_lifetime.handle(this)] {
        if (ZRResponsesViewController* alive = controller.alive())
            alive->refresh();
    });
}

void ZRResponsesViewController::viewDidLoad()
{
    // The status images are fetched for the pixel ratio the widget has at this moment.
    const qreal ratio = devicePixelRatioF();
    m_correctImage = ZRResponseStatusImages::named(QStringLiteral("correct_response"), ratio);
    m_incorrectImage = ZRResponseStatusImages::named(QStringLiteral("incorrect_response"), ratio);
    m_noResponseImage = ZRResponseStatusImages::named(QStringLiteral("no_response"), ratio);
    static_cast<ZRResponseTableCellView*>(m_tableView->itemDelegate())
        ->setStatusImages(m_correctImage, m_incorrectImage, m_noResponseImage);
    // One callback serves the five names and captures a bare this, which is why the destructor has
    // to release the tokens.
    const auto callback = [this](const Notification& notification) { notificationCallback(notification); };
    m_connectionCountToken = m_center.addObserver(kNotificationMobileResponsesConnectionCountUpdated, callback);
    m_openedToken = m_center.addObserver(kNotificationPollingOpened, callback);
    m_closedToken = m_center.addObserver(kNotificationPollingClosed, callback);
    m_responseToken = m_center.addObserver(kNotificationMobileResponsesResponse, callback);
    m_responseClearedToken = m_center.addObserver(kNotificationMobileResponsesResponseCleared, callback);
}

void ZRResponsesViewController::notificationCallback(const Notification& notification)
{
    const QString& name = notification.name();
    if (name == kNotificationMobileResponsesConnectionCountUpdated) {
        const std::shared_ptr<ZRVelaPollingSession> session = pollingSession();
        if (!session)
            return;
        // Sorting is done on the notifying thread, so the main queue receives a finished list.
        QList<ZRVelaParticipant> sorted = m_participantOrder.sorted(session->getParticipants());
        // Without mutable the captured list would be const, and std::move would copy it.
        m_mainQueue.async([controller = m_lifetime.handle(this), sorted = std::move(sorted)]() mutable {
            if (ZRResponsesViewController* alive = controller.alive())
                alive->showParticipants(std::move(sorted));
        });
    } else if (name == kNotificationPollingOpened) {
        // A newly opened question becomes the selected one, even if the user had paged back.
        m_mainQueue.async([controller = m_lifetime.handle(this)] {
            if (ZRResponsesViewController* alive = controller.alive())
                alive->updateHeader(true);
        });
    } else if (name == kNotificationPollingClosed) {
        // Closing keeps the selected question and only renews what is shown.
        m_mainQueue.async([controller = m_lifetime.handle(this)] {
            if (ZRResponsesViewController* alive = controller.alive())
                alive->updateHeader(false);
        });
    } else if (name == kNotificationMobileResponsesResponse || name == kNotificationMobileResponsesResponseCleared) {
        // Responses at 0, 30 and 90 ms lead to one reload, about 100 ms after the first.
        m_responseReload.request();
    }
}

void ZRResponsesViewController::buttonClicked(QObject* sender)
{
    if (sender == m_backButton) {
        // An empty index means nothing is selected, so there is nothing to step back from.
        if (m_selectedQuestionIndex && *m_selectedQuestionIndex > 0)
            --*m_selectedQuestionIndex;
    } else if (sender == m_nextButton) {
        const std::shared_ptr<ZRVelaPollingSession> session = pollingSession();
        // The count is signed: with no session it is 0, count - 1 is -1, and the test below fails
        // as it should. An unsigned count would wrap to a huge value.
        const qsizetype count = session ? session->getPolledQuestions().size() : 0;
        // With 3 questions, index 1 moves to 2 and index 2 stays.
        if (m_selectedQuestionIndex && *m_selectedQuestionIndex < count - 1)
            ++*m_selectedQuestionIndex;
    } else {
        return;
    }
    updateHeader(false);
}

void ZRResponsesViewController::refresh()
{
    // Without a session the participants stay as they were.
    if (const std::shared_ptr<ZRVelaPollingSession> session = pollingSession())
        m_model->setParticipants(m_participantOrder.sorted(session->getParticipants()));
    // This runs without a session too, so that the header and rows fall back to their empty state.
    updateHeader(false);
}

// Header and rows together: both show one snapshot of the session.
void ZRResponsesViewController::updateHeader(bool selectLast)
{
    const std::shared_ptr<ZRVelaPollingSession> session = pollingSession();
    ZRResponsesSnapshot snapshot;
    // Without a session the snapshot stays empty and the selected index is left as it was.
    if (session) {
        // With 4 questions, selectLast gives index 3. Otherwise an existing selection is kept, and
        // the first question is taken only when none was selected.
        const qsizetype count = session->getPolledQuestions().size();
        if (selectLast && count > 0)
            m_selectedQuestionIndex = static_cast<int>(count - 1);
        else if (!m_selectedQuestionIndex && count > 0)
            m_selectedQuestionIndex = 0;
        snapshot = ZRResponsesSnapshot::take(*session, m_selectedQuestionIndex);
        // The list may have shrunk: the last question stands for an index past its end.
        if (snapshot.selectedIndex)
            m_selectedQuestionIndex = snapshot.selectedIndex;
    }
    if (snapshot.selectedIndex) {
        // The index counts from 0 and the label from 1: index 2 of 5 questions reads "Slide 3 of
        // 5", with both buttons enabled since 2 >= 1 and 2 < 4.
        const int index = *snapshot.selectedIndex;
        m_indexLabel->setText(tr("Slide %1 of %2").arg(index + 1).arg(snapshot.questionCount));
        m_questionLabel->setText(snapshot.kindLabel);
        m_backButton->setEnabled(index >= 1);
        m_nextButton->setEnabled(index < snapshot.questionCount - 1);
    } else {
        m_indexLabel->setText(tr("No Polled Questions", "no questions label"));
        m_questionLabel->clear();
        m_backButton->setEnabled(false);
        m_nextButton->setEnabled(false);
    }
    // The snapshot is moved away here, so the header has to be filled in before this line.
    m_model->setSnapshot(std::move(snapshot));
    // This asks the model for its row count, so it has to follow setSnapshot.
    showRowsOrEmptyState();
}

void ZRResponsesViewController::reloadTable()
{
    const std::shared_ptr<ZRVelaPollingSession> session = pollingSession();
    // The selected index is passed on but not updated; only updateHeader and buttonClicked change
    // it.
    m_model->setSnapshot(session ? ZRResponsesSnapshot::take(*session, m_selectedQuestionIndex)
                                 : ZRResponsesSnapshot());
    showRowsOrEmptyState();
}

void ZRResponsesViewController::showRowsOrEmptyState()
{
    if (m_model->rowCount() > 0) {
        m_listStack->setCurrentWidget(m_tableView);
        return;
    }
    // An empty list has two causes: a question is shown but there are no participants, or no
    // question is shown yet.
    m_emptyLabel->setText(m_model->showsQuestion() ? tr("No participants have joined yet.", "responses empty list")
                                                   : tr("Responses appear here once a question has been polled.",
                                                        "responses empty list before polling"));
    m_listStack->setCurrentWidget(m_emptyLabel);
}

void ZRResponsesViewController::showParticipants(QList<ZRVelaParticipant> participants)
{
    // The session may have been cleared between the notification and this turn of the main queue;
    // a late list is then dropped.
    if (!pollingSession())
        return;
    m_model->setParticipants(std::move(participants));
    reloadTable();
}
