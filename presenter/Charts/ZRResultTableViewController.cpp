/*
 * Feeds a question's chart results into a paged table and turns button clicks into page changes.
 * reloadResults() takes the results from the question under the polling lock, hands them to the
 * model, then refits the page and refreshes the rows and the value column's title. Before the view
 * is loaded only the model is filled, and viewDidLoad() does the same refresh once the final
 * header is in place. The page, the value format and the results live in the model.
 */
#include "Charts/ZRResultTableViewController.h"

#include "Charts/ZRResultTableHeaderCell.h"
#include "Charts/ZRResultTableModel.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKDataObjects/ZRQuestion.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKUI/ZRThemeButtonCell.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include <mutex>

ZRResultTableViewController::ZRResultTableViewController(const Services& services, QWidget* parent)
    : ViewController(parent)
    , m_services(services)
    , m_model(std::make_unique<ZRResultTableModel>())
{
    m_model->setValueFormat(m_services.settings->softwareSettings().freestandChartValueFormat());
    buildView();
}

// The member m_model is destroyed before the QWidget base deletes the child table, so the table
// would otherwise outlive the model it points to.
ZRResultTableViewController::~ZRResultTableViewController()
{
    // The table lets go of the model before it is gone.
    m_tableView->setModel(nullptr);
}

void ZRResultTableViewController::buildView()
{
    setObjectName(QStringLiteral("resultTableView"));
    m_tableView = new QTableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setModel(m_model.get());
    m_tableView->setSelectionMode(QAbstractItemView::NoSelection);
    m_tableView->setFocusPolicy(Qt::NoFocus);
    m_tableView->setShowGrid(false);
    m_tableView->setWordWrap(false);
    m_tableView->setTextElideMode(Qt::ElideRight);
    m_tableView->verticalHeader()->hide();
    m_tableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The hidden vertical header still sets the row height: a full page takes 10 * 35 = 350 pixels
    // below the 40 pixel header.
    m_tableView->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setFrameShape(QFrame::NoFrame);
    m_tableView->setStyleSheet(QStringLiteral("QTableView::item { padding-left: 8px; padding-right: 8px; }"));
    QFont rows = m_tableView->font();
    rows.setPixelSize(kRowFontPixelSize);
    m_tableView->setFont(rows);

    m_previousButton = new ZRThemeButtonCell(tr("Previous", "previous page button title"), this);
    m_previousButton->setObjectName(QStringLiteral("previousButton"));
    static_cast<ZRThemeButtonCell*>(m_previousButton)->setPrimary(false);
    m_nextButton = new ZRThemeButtonCell(tr("Next", "next page button title"), this);
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    static_cast<ZRThemeButtonCell*>(m_nextButton)->setPrimary(false);
    for (QPushButton* button : {m_previousButton, m_nextButton})
        connect(button, &QPushButton::clicked, this, [this, button] { buttonClicked(button); });

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(m_previousButton);
    buttons->addWidget(m_nextButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_tableView, 1);
    layout->addLayout(buttons);
}

void ZRResultTableViewController::viewDidLoad()
{
    auto* header = new ZRResultTableHeaderCell(m_tableView);
    header->setObjectName(QStringLiteral("headerView"));
    header->setFixedHeight(kHeaderHeight);
    // The header gets its sections from the table's model here, so the resize modes for single
    // columns can only be set after this line.
    m_tableView->setHorizontalHeader(header);
    header->setSectionResizeMode(ZRResultTableModel::rankColumn, QHeaderView::ResizeToContents);
    // The response column takes the width the other two leave; with no horizontal scroll bar,
    // longer text is elided.
    header->setSectionResizeMode(ZRResultTableModel::responseColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(ZRResultTableModel::countColumn, QHeaderView::ResizeToContents);
    updatePaging();
    updateCountColumnTitle();
}

int ZRResultTableViewController::currentPage() const
{
    return m_model->currentPage();
}

const QList<ZRResult>& ZRResultTableViewController::results() const
{
    return m_model->results();
}

int ZRResultTableViewController::responseCount() const
{
    return m_model->responseCount();
}

void ZRResultTableViewController::setChartQuestion(const std::shared_ptr<ZRQuestion>& question)
{
    m_chartQuestion = question;
    reloadResults();
}

ZRChartValueFormatType ZRResultTableViewController::currentChartFormatType() const
{
    return m_model->valueFormat();
}

void ZRResultTableViewController::setCurrentChartFormatType(ZRChartValueFormatType format)
{
    m_model->setValueFormat(format);
}

void ZRResultTableViewController::reloadResults()
{
    if (m_chartQuestion) {
        ZRResults chartResults;
        {
            // A live poll writes the results meanwhile.
            const std::scoped_lock lock(m_services.pollingSession->threadLock());
            // Only the fetch runs under the lock; chartResults is declared outside the block so
            // that the model is filled after the lock is released.
            chartResults = m_chartQuestion->chartResults();
        }
        m_model->setResults(chartResults.results(), chartResults.totalResponses());
    } else {
        m_model->clearResults();
    }
    if (!isViewLoaded())
        return;
    updatePaging();
    updateCountColumnTitle();
}

void ZRResultTableViewController::updatePaging()
{
    const bool enabled = m_model->pagingEnabled();
    m_previousButton->setEnabled(enabled);
    m_nextButton->setEnabled(enabled);
    // The page is fitted before the reload, because attached views then ask for its rows: on page
    // 3, a drop from 25 results to 12 leaves 2 pages and leads back to page 1.
    m_model->fitCurrentPage();
    m_model->reload();
}

void ZRResultTableViewController::updateCountColumnTitle()
{
    // setValueFormat() emits nothing, so this signal is what makes the header ask again whether
    // the title is Count or Percent.
    m_model->headerDataChanged(Qt::Horizontal, ZRResultTableModel::countColumn, ZRResultTableModel::countColumn);
}

void ZRResultTableViewController::buttonClicked(QObject* sender)
{
    // Reported before the page step, so a click that cannot move past the first or last page is
    // reported too.
    if (m_chartQuestion)
        m_services.analytics->reportResultsPaged(textForQuestionType(m_chartQuestion->questionType()));
    bool changed = false;
    if (sender == m_previousButton)
        changed = m_model->previousPage();
    else if (sender == m_nextButton)
        changed = m_model->nextPage();
    if (changed)
        m_model->reload();
}
