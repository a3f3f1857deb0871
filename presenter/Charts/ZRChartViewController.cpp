/*
 * Shows one question's results, going back and forth between the main thread and a background
 * queue. refresh() has renderChart() freeze the question and the settings into a request, and
 * prepareChart() picks a default kind for the question type in the background. Back on the main
 * thread, showChart() either fills the result table or sends the request out again to
 * makeChartImage(), whose picture ends in displayChartImage(). Hot-spot questions take a shorter
 * way: prepareChart() draws the plot itself and displayPlot() shows it. A new question is set
 * first and then brought up with reloadChart(); the start of polling drops the question and
 * empties the view.
 */
#include "Charts/ZRChartViewController.h"

#include "AppKit/ImageView.h"
#include "AppKit/StoryboardSegue.h"
#include "Charts/ZRChartImageSource.h"
#include "Charts/ZRResultTableViewController.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKDataObjects/ZRQuestion.h"
#include "ZKPolling/ZKPollingNotifications.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKSettings/ZKSettingsNotifications.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKUI/ZRIconEngine.h"
#include "ZKUI/ZRThemeButtonCell.h"
#include "ZKUI/ZRToggleButtonCell.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <mutex>

namespace {

using Formate = ZRChartViewController::ZRChartDataFormate;

// Side of the square hot-spot overlay until a first plot gives it another size.
constexpr int kHotspotContainerInitialSide = 200;

// One entry of the pop-up. The title and the translator's comment stay plain literals here and go
// through tr() each time the menu is built.
struct ChartKind {
    Formate type;
    const char* title;
    const char* comment;
    const char* imageName;
};

constexpr ChartKind kChartKinds[] = {
    {Formate::barChart, "Bar Chart", "Bar Chart item", "ic_bar_chart"},
    {Formate::pieChart, "Pie Chart", "Pie Chart item", "ic_pie_chart"},
    {Formate::list, "List", "List item", "ic_multiple_select"},
    {Formate::wordCloud, "Word Cloud", "Word Cloud item", "ic_word_cloud"},
};

// An empty choice compares unequal to both kinds, so it counts as no picture chart and
// renderChart() leaves it for the default kind to fill.
bool isPictureChart(std::optional<Formate> type)
{
    return type == Formate::barChart || type == Formate::pieChart;
}

int elapsedMilliseconds(const QElapsedTimer& timer)
{
    return static_cast<int>(timer.elapsed());
}

} // namespace

std::optional<ZRChartViewController::ZRChartDataFormate> ZRChartViewController::chartDataFormate(int rawValue)
{
    // The pop-up's placeholder carries 0, so choosing "Select chart type..." ends here as no kind.
    if (rawValue < 1 || rawValue > 4)
        return std::nullopt;
    return static_cast<ZRChartDataFormate>(rawValue);
}

// The value format is read through m_services because the parameter has already been moved from.
// That works only while m_services is declared before m_currentChartFormatType, as members are
// initialised in the order of their declaration.
ZRChartViewController::ZRChartViewController(Services services, QWidget* parent)
    : ViewController(parent)
    , m_services(std::move(services))
    , m_currentChartFormatType(m_services.settings->softwareSettings().freestandChartValueFormat())
{
    m_menuItemHeaderAttributes = font();
    m_menuItemHeaderAttributes.setPixelSize(13);
    m_menuItemHeaderAttributes.setWeight(QFont::DemiBold);
    buildView();
}

ZRChartViewController::~ZRChartViewController() = default;

ZRResultTableViewController* ZRChartViewController::resultTableViewController() const
{
    return m_resultTableViewController;
}

void ZRChartViewController::buildView()
{
    setObjectName(QStringLiteral("chartView"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);

    m_popUpButtonChartType = new QComboBox(this);
    m_popUpButtonChartType->setObjectName(QStringLiteral("popUpButtonChartType"));
    m_popUpButtonChartType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated is sent for a choice by the user but not for setCurrentIndex(), so
    // selectChartType() can move the pop-up without starting another draw.
    connect(m_popUpButtonChartType, &QComboBox::activated, this,
            [this] { chartTypePopUpChanged(m_popUpButtonChartType); });

    auto* toggle = new ZRThemeButtonCell(this);
    toggle->setPrimary(false);
    m_chartFormatToggleButton = toggle;
    m_chartFormatToggleButton->setObjectName(QStringLiteral("chartFormatToggleButton"));
    m_correctAnswersButton = new ZRToggleButtonCell(tr("Correct Answers", "correct answers button title"), this);
    m_correctAnswersButton->setObjectName(QStringLiteral("correctAnswersButton"));
    m_correctAnswersButton->setCheckable(true);
    for (QPushButton* button : {m_chartFormatToggleButton, m_correctAnswersButton})
        connect(button, &QPushButton::clicked, this, [this, button] { buttonClicked(button); });

    m_progressIndicator = new QProgressBar(this);
    m_progressIndicator->setObjectName(QStringLiteral("progressIndicator"));
    // An empty range makes the bar a busy indicator with no percentage.
    m_progressIndicator->setRange(0, 0);
    m_progressIndicator->hide();

    m_chartImageView = new ImageView(this);
    m_chartImageView->setObjectName(QStringLiteral("chartImageView"));
    m_chartImageView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // An eighth of the drawn size, 199 by 122 points, so that the view can shrink well below the
    // picture's 1592 by 972.
    m_chartImageView->setMinimumSize(kChartImageSize / 8);
    // The overlay is placed by hand and not by a layout, so eventFilter() has to learn of each
    // resize of the image view.
    m_chartImageView->installEventFilter(this);

    auto container = [this](const QString& name) {
        auto* view = new QWidget(this);
        view->setObjectName(name);
        return view;
    };
    m_multipleChoiceCorrectAnswerContainerView = container(QStringLiteral("multipleChoiceCorrectAnswerContainerView"));
    m_multipleChoiceCorrectAnswerContainerView->setParent(m_chartImageView);
    m_hotspotCorrectAnswerContainerView = container(QStringLiteral("hotspotCorrectAnswerContainerView"));
    m_correctAnswerControlsContainerView = container(QStringLiteral("correctAnswerControlsContainerView"));
    m_resultTableContainerView = container(QStringLiteral("resultTableContainerView"));
    m_resultTableContainerView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_correctAnswerContainerView = container(QStringLiteral("correctAnswerContainerView"));

    auto* topBar = new QHBoxLayout;
    topBar->setSpacing(8);
    topBar->addWidget(m_popUpButtonChartType);
    topBar->addStretch();
    topBar->addWidget(m_progressIndicator);
    topBar->addWidget(m_chartFormatToggleButton);
    topBar->addWidget(m_correctAnswersButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addLayout(topBar);
    // The picture and the table have the same stretch, and a hidden widget takes no room in the
    // layout, so whichever one is shown fills the space between the bar and the answer areas.
    layout->addWidget(m_chartImageView, 1);
    layout->addWidget(m_resultTableContainerView, 1);
    layout->addWidget(m_correctAnswerContainerView);
    layout->addWidget(m_correctAnswerControlsContainerView);
    updateFormatToggleTitle();
}

void ZRChartViewController::viewDidLoad()
{
    // The table is asked for first, so that prepare() can embed it before the refresh() at the end
    // needs it for a list.
    performSegue(QStringLiteral("resultsTableView"));

    m_multipleChoiceCorrectAnswerContainerView->hide();
    // The hot-spot overlay lies over the plot, centred on it; its size follows the plot's.
    m_hotspotCorrectAnswerContainerView->setParent(m_chartImageView);
    m_hotspotCorrectAnswerContainerView->resize(kHotspotContainerInitialSide, kHotspotContainerInitialSide);
    m_hotspotCorrectAnswerContainerView->raise();
    layoutHotspotCorrectAnswerView();
    m_hotspotCorrectAnswerContainerView->hide();
    m_resultTableContainerView->hide();

    markChartRefreshed();
    m_correctAnswerContainerView->hide();
    m_correctAnswerControlsContainerView->hide();
    updateButtonVisibility();

    NotificationCenter& center = *m_services.center;
    for (const QString& name : {QString(kNotificationPollingOpened), QString(kNotificationPollingClosed),
                                QString(kNotificationFreestandPollingPreferenceUpdated)}) {
        m_observers.push_back(
            center.addObserver(name, [this](const Notification& notification) { notificationCallback(notification); }));
    }

    // The refresh comes before the menu because renderChart() may replace the chosen kind. With
    // the pop-up still empty, selectChartType() just records the kind, and loadChartTypeMenu()
    // then selects its entry.
    refresh();
    loadChartTypeMenu();
}

void ZRChartViewController::viewDidDisappear()
{
    if (m_editMode)
        saveCorrectAnswers();
    setEditMode(false);
}

void ZRChartViewController::prepare(const StoryboardSegue& segue, QObject* /*sender*/)
{
    if (segue.identifier() != QLatin1String("resultsTableView"))
        return;
    auto* table = qobject_cast<ZRResultTableViewController*>(segue.destinationController());
    if (!table)
        return;
    // Embeds the table and gives it what showChart() may have set aside in m_resultTableQuestion
    // while there was no table. The held question is released afterwards, since from then on
    // showChart() passes questions straight to the table.
    m_resultTableViewController = table;
    displayViewController(table, m_resultTableContainerView);
    table->setChartQuestion(m_resultTableQuestion);
    table->setCurrentChartFormatType(m_currentChartFormatType);
    m_resultTableQuestion.reset();
}

bool ZRChartViewController::eventFilter(QObject* watched, QEvent* event)
{
    // Before viewDidLoad() the overlay is not yet a child of the image view, so earlier resizes
    // are left alone. The event is passed on in either case, as the image view still has to handle
    // it.
    if (watched == m_chartImageView && event->type() == QEvent::Resize && isViewLoaded())
        layoutHotspotCorrectAnswerView();
    return ViewController::eventFilter(watched, event);
}

void ZRChartViewController::chartTypePopUpChanged(QObject* /*sender*/)
{
    const int index = m_popUpButtonChartType->currentIndex();
    if (index < 0)
        return;
    const auto type = chartDataFormate(m_popUpButtonChartType->itemData(index).toInt());
    if (!type)
        return;
    // The old picture goes at once, since the new one arrives only after a trip through the
    // background queue. showChart() then takes a new draw number, which also shuts out a picture
    // of the former kind that is still being drawn.
    m_chartImageView->setImage({});
    selectChartType(*type);
    showChart(*type);
}

void ZRChartViewController::buttonClicked(QObject* sender)
{
    if (sender != m_chartFormatToggleButton)
        return;
    // Flips the format for this view only and leaves the stored setting as it is. A preference
    // change or the next start of polling brings the stored format back.
    m_currentChartFormatType = m_currentChartFormatType == ZRChartValueFormatType::count
        ? ZRChartValueFormatType::percent
        : ZRChartValueFormatType::count;
    updateFormatToggleTitle();
    refresh();
}

void ZRChartViewController::notificationCallback(const Notification& notification)
{
    const QString& name = notification.name();
    if (name == QString(kNotificationPollingOpened) || name == QString(kNotificationPollingClosed)) {
        // Posted even when already on the main thread, so the polling state is read when the block
        // runs and not when the notification was sent. The guarded pointer covers a controller
        // destroyed in between.
        Dispatch::main().async([controller = QPointer(this), name] {
            if (controller)
                controller->pollingStateChanged(name);
        });
    } else if (name == QString(kNotificationFreestandPollingPreferenceUpdated)) {
        // On the main thread the new preferences are in place when the sender gets control back;
        // from another thread they have to be posted, as widgets may be touched only on the main
        // one.
        if (Dispatch::isMainThread()) {
            applyFreestandPreferences();
            return;
        }
        Dispatch::main().async([controller = QPointer(this)] {
            if (controller)
                controller->applyFreestandPreferences();
        });
    }
}

// Takes over the stored format for the chart, the table and the toggle's title, then redraws the
// chosen kind with a fresh request. With no kind chosen or no question set, nothing is drawn.
void ZRChartViewController::applyFreestandPreferences()
{
    m_currentChartFormatType = m_services.settings->softwareSettings().freestandChartValueFormat();
    if (m_resultTableViewController)
        m_resultTableViewController->setCurrentChartFormatType(m_currentChartFormatType);
    updateFormatToggleTitle();
    if (m_selectedChartType)
        showChart(*m_selectedChartType);
}

// Brings up the question set last. Before the view is loaded only edit mode is reset, because
// viewDidLoad() does its own refresh and fills the menu.
void ZRChartViewController::reloadChart()
{
    m_editMode = false;
    if (!isViewLoaded())
        return;
    m_correctAnswersButton->setChecked(false);
    refresh();
    // Fills the menu once and not at every reload: the flag set here holds until the closing
    // notification clears it. In this method it therefore means that the menu has been filled
    // since then, whatever the session's own polling state is.
    if (!m_isPollingOpen && m_chartQuestion) {
        loadChartTypeMenu();
        m_isPollingOpen = true;
    }
}

void ZRChartViewController::clearChartImage()
{
    // A draw still in flight is older than the empty picture.
    ++m_drawGeneration;
    Dispatch::main().async([controller = QPointer(this)] {
        if (controller)
            controller->m_chartImageView->setImage({});
    });
}

void ZRChartViewController::refresh()
{
    if (!m_chartQuestion) {
        // Moving the number on keeps a picture of the previous question, still being drawn, from
        // appearing in the emptied view.
        ++m_drawGeneration;
        m_chartImageView->setImage({});
        updateButtonVisibility();
        return;
    }
    renderChart(m_chartQuestion);
    if (!m_services.pollingSession->polling() && !m_editMode) {
        bool hasCorrectAnswer = false;
        {
            // The lock covers just this one read; it is released before the correct answer is
            // shown and before markChartRefreshed() takes it again.
            const std::scoped_lock lock(m_services.pollingSession->threadLock());
            hasCorrectAnswer = m_chartQuestion->hasCorrectAnswer();
        }
        if (hasCorrectAnswer)
            showCorrectAnswer(m_chartQuestion);
    }
    markChartRefreshed();
    updateButtonVisibility();
}

void ZRChartViewController::loadChartTypeMenu()
{
    if (!m_chartQuestion || !m_popUpButtonChartType)
        return;
    m_popUpButtonChartType->clear();
    m_popUpButtonChartType->addItem(tr("Select chart type...", "chart type placeholder text"), 0);
    const ZRQuestionType type = m_chartQuestion->questionType();
    // Questions answered with text or numbers get no bar or pie entry, so a short-answer question
    // offers the placeholder, List and Word Cloud.
    const bool textAnswers = type == ZRQuestionType::shortAnswer || type == ZRQuestionType::numericResponse
        || type == ZRQuestionType::wordCloud;
    auto* model = qobject_cast<QStandardItemModel*>(m_popUpButtonChartType->model());
    for (const ChartKind& kind : kChartKinds) {
        if (textAnswers && isPictureChart(kind.type))
            continue;
        m_popUpButtonChartType->addItem(
            ZRIconEngine::icon(QString::fromLatin1(kind.imageName), ZRNamedColors::customTextColor()),
            tr(kind.title, kind.comment), static_cast<int>(kind.type));
        // The item just added is the last one, hence count() - 1. The placeholder keeps the
        // ordinary font.
        if (model)
            model->item(m_popUpButtonChartType->count() - 1)->setFont(m_menuItemHeaderAttributes);
    }
    // A chosen kind that this question doesn't offer leaves the pop-up on its placeholder. With a
    // pie chart chosen and a short-answer question, findData(2) gives -1 and no entry is selected.
    if (m_selectedChartType && m_popUpButtonChartType->findData(static_cast<int>(*m_selectedChartType)) >= 0)
        selectChartType(*m_selectedChartType);
}

// Records the kind even when the pop-up has no entry for it, which lets a choice be made before
// the menu is filled.
void ZRChartViewController::selectChartType(ZRChartDataFormate type)
{
    m_selectedChartType = type;
    const int index = m_popUpButtonChartType->findData(static_cast<int>(type));
    if (index >= 0)
        m_popUpButtonChartType->setCurrentIndex(index);
}

void ZRChartViewController::showChart(ZRChartDataFormate type)
{
    if (!m_chartQuestion)
        return;
    showChart(type, makeDrawRequest(m_chartQuestion));
}

void ZRChartViewController::setEditMode(bool on)
{
    m_editMode = on;
}

// Each call makes all earlier requests out of date, so it should be made only when a draw is
// really wanted. The settings and the polling state are copied here because the background steps
// may not read them from the controller.
ZRChartViewController::DrawRequest ZRChartViewController::makeDrawRequest(const std::shared_ptr<ZRQuestion>& question)
{
    DrawRequest request;
    request.generation = ++m_drawGeneration;
    request.question = question;
    request.snapshot = m_services.pollingSession->questionSnapshot(question);
    request.valueFormat = m_currentChartFormatType;
    request.chartOption = m_services.settings->softwareSettings().freestandChartOption();
    request.polling = m_services.pollingSession->polling();
    request.editMode = m_editMode;
    return request;
}

DispatchQueue& ZRChartViewController::background() const
{
    return m_services.background ? *m_services.background : Dispatch::global();
}

void ZRChartViewController::renderChart(const std::shared_ptr<ZRQuestion>& question)
{
    const ZRQuestionType type = question->questionType();
    if (type != ZRQuestionType::hotSpot)
        m_popUpButtonChartType->show();
    // A bar or pie choice left from an earlier question is replaced where the new type can't use
    // it: numeric and short answers fall back to the list, word-cloud questions to the word cloud.
    // Other choices carry over from question to question.
    if ((type == ZRQuestionType::numericResponse || type == ZRQuestionType::shortAnswer)
        && isPictureChart(m_selectedChartType))
        selectChartType(ZRChartDataFormate::list);
    else if (type == ZRQuestionType::wordCloud && isPictureChart(m_selectedChartType))
        selectChartType(ZRChartDataFormate::wordCloud);
    DrawRequest request = makeDrawRequest(question);
    // Without a copy there is nothing to draw, yet the number has already moved on, so an older
    // picture still on its way is dropped all the same.
    if (!request.snapshot)
        return;
    background().async([controller = QPointer(this), source = m_services.imageSource, request] {
        prepareChart(controller, source, request);
    });
}

// Runs on the background queue and is static so that it can't reach members by accident. The
// controller pointer is only passed along and looked at in the blocks posted to the main thread,
// where the widget lives. The image source is held by shared ownership and so outlasts the
// controller if a draw is still running.
void ZRChartViewController::prepareChart(const QPointer<ZRChartViewController>& controller,
                                         const std::shared_ptr<ZRChartImageSource>& source, const DrawRequest& request)
{
    auto showDefault = [controller, request](ZRChartDataFormate type) {
        Dispatch::main().async([controller, request, type] {
            if (controller)
                controller->showChartOfDefaultType(type, request);
        });
    };
    switch (request.snapshot->questionType()) {
    case ZRQuestionType::multipleChoice:
        showDefault(ZRChartDataFormate::barChart);
        return;
    case ZRQuestionType::wordCloud:
        showDefault(ZRChartDataFormate::wordCloud);
        return;
    case ZRQuestionType::numericResponse:
    case ZRQuestionType::shortAnswer:
        showDefault(ZRChartDataFormate::list);
        return;
    case ZRQuestionType::hotSpot:
        break;
    default:
        return;
    }
    const auto* plotQuestion = dynamic_cast<const ZRHotSpotQuestion*>(request.snapshot.get());
    if (!plotQuestion)
        return;
    // Correct areas are drawn only when polling was over and nobody was editing at the time of the
    // request; a change since then calls for a new request.
    const bool showCorrect = !request.polling && !request.editMode;
    QElapsedTimer timer;
    timer.start();
    DrawnPicture picture;
    picture.image = source->displayPlotImage(*plotQuestion, {}, showCorrect);
    picture.elapsed = elapsedMilliseconds(timer);
    Dispatch::main().async([controller, request, picture] {
        if (controller)
            controller->displayPlot(picture, request);
    });
}

// Second half of a draw begun by renderChart(). The same request goes on to showChart(), so both
// halves share one number and a newer draw stops either of them.
void ZRChartViewController::showChartOfDefaultType(ZRChartDataFormate type, const DrawRequest& request)
{
    if (!isCurrent(request))
        return;
    // The default fills in only for a missing choice: a multiple-choice question would start as a
    // bar chart, but a pie chart chosen earlier stays a pie chart.
    if (!m_selectedChartType)
        selectChartType(type);
    showChart(*m_selectedChartType, request);
}

void ZRChartViewController::showChart(ZRChartDataFormate type, const DrawRequest& request)
{
    if (!m_chartQuestion || !request.snapshot)
        return;
    updateButtonVisibility();
    // The table works on the question itself, not on the copy, and needs no picture, so the list
    // is finished here without the background queue.
    if (type == ZRChartDataFormate::list) {
        m_chartImageView->hide();
        m_resultTableContainerView->show();
        if (m_resultTableViewController) {
            m_resultTableViewController->setCurrentChartFormatType(m_currentChartFormatType);
            m_resultTableViewController->setChartQuestion(m_chartQuestion);
        } else {
            // Kept for prepare(), which hands it over once the table exists.
            m_resultTableQuestion = m_chartQuestion;
        }
        return;
    }
    m_chartImageView->show();
    m_resultTableContainerView->hide();
    background().async([controller = QPointer(this), source = m_services.imageSource, type, request] {
        makeChartImage(controller, source, type, request);
    });
}

// Draws on the background queue from the request alone: the results come from the copy, so the
// live question can go on changing meanwhile. Like prepareChart(), it hands the controller pointer
// on without looking at it.
void ZRChartViewController::makeChartImage(const QPointer<ZRChartViewController>& controller,
                                           const std::shared_ptr<ZRChartImageSource>& source, ZRChartDataFormate type,
                                           const DrawRequest& request)
{
    const ZRQuestion& question = *request.snapshot;
    const ZRResults results = question.chartResults();
    const double width = kChartImageSize.width();
    const double height = kChartImageSize.height();
    DrawnPicture picture;
    QElapsedTimer timer;
    timer.start();
    switch (type) {
    case ZRChartDataFormate::wordCloud:
        picture.image = source->wordCloudImage(results, question, width, height);
        break;
    case ZRChartDataFormate::barChart:
    case ZRChartDataFormate::pieChart: {
        // Bars are given a top inset of exactly 0.0, while the pie gives none at all; an unset
        // value is not the same as zero here.
        const ZRChartImageSource::ChartSetup setup = type == ZRChartDataFormate::barChart
            ? ZRChartImageSource::ChartSetup{0, 0.0}
            : ZRChartImageSource::ChartSetup{3, std::nullopt};
        ZRChartPicture chart = source->freestandChartImage(setup, results, question, request.chartOption,
                                                           request.valueFormat, !request.polling, 0, width, height);
        picture.image = std::move(chart.image);
        picture.answerLocations = std::move(chart.answerRects);
        break;
    }
    // Lists are handled in showChart() and have no picture; the case keeps the switch complete.
    case ZRChartDataFormate::list:
        return;
    }
    picture.elapsed = elapsedMilliseconds(timer);
    Dispatch::main().async([controller, request, picture] {
        if (controller)
            controller->displayChartImage(picture, request);
    });
}

// The number is checked again because the user may have picked another kind, or the question may
// have changed, while the picture was being drawn.
void ZRChartViewController::displayChartImage(const DrawnPicture& picture, const DrawRequest& request)
{
    if (!isCurrent(request))
        return;
    reportChartShown(picture, request);
    // With no image the former picture stays, together with its answer rectangles, so the two
    // still match. The drawing time has been reported by then.
    if (picture.image.isNull())
        return;
    m_chartImageView->setImage(picture.image);
    m_answerLocations = picture.answerLocations;
    // Names the owner of the rectangles, so a reader can tell whether they belong to the question
    // at hand. It is null for anything but multiple choice, even if the picture came with
    // rectangles.
    m_answerLocationsQuestion =
        std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(request.question) ? request.question : nullptr;
}

void ZRChartViewController::displayPlot(const DrawnPicture& picture, const DrawRequest& request)
{
    if (!isCurrent(request))
        return;
    // A plot has no other kinds to choose from. The pop-up goes when the plot arrives, and
    // renderChart() shows it again for the next question of another type.
    m_popUpButtonChartType->hide();
    reportChartShown(picture, request);
    if (picture.image.isNull())
        return;
    m_chartImageView->show();
    m_resultTableContainerView->hide();
    m_chartImageView->setImage(picture.image);
    // The new picture can have another shape than the last, so the overlay is fitted again even
    // though the view's size hasn't changed.
    layoutHotspotCorrectAnswerView();
}

// Lays the overlay exactly over the drawn picture. With no picture it keeps its size and is
// centred: a 200 by 200 overlay in a 1000 by 600 view goes to (400, 200).
void ZRChartViewController::layoutHotspotCorrectAnswerView()
{
    QRect area = m_chartImageView->imageRect();
    if (area.isEmpty()) {
        area = QRect(QPoint(0, 0), m_hotspotCorrectAnswerContainerView->size());
        area.moveCenter(m_chartImageView->rect().center());
    }
    m_hotspotCorrectAnswerContainerView->setGeometry(area);
}

void ZRChartViewController::reportChartShown(const DrawnPicture& picture, const DrawRequest& request)
{
    // Goes by the state at the time of the request, so a picture asked for during polling isn't
    // reported even if polling has ended since.
    if (request.polling)
        return;
    m_services.analytics->reportChartShown(request.question->guid(), picture.elapsed);
}

void ZRChartViewController::pollingStateChanged(const QString& name)
{
    // Asks the session afresh, since this runs some time after the notification and polling may
    // have changed again. The name serves only to clear the menu flag.
    const bool polling = m_services.pollingSession->polling();
    if (name == QString(kNotificationPollingClosed))
        m_isPollingOpen = false;
    if (polling) {
        m_currentChartFormatType = m_services.settings->softwareSettings().freestandChartValueFormat();
        if (m_resultTableViewController)
            m_resultTableViewController->setCurrentChartFormatType(m_currentChartFormatType);
        updateFormatToggleTitle();
        if (m_editMode)
            saveCorrectAnswers();
        setEditMode(false);
        // The question is dropped before reloadChart(), which then finds none, empties the picture
        // and hides the buttons. The next one comes in through setChartQuestion().
        m_chartQuestion.reset();
        reloadChart();
    }
    markChartRefreshed();
    updateButtonVisibility();
}

// Both buttons need closed polling and a question with results. The format toggle also needs a
// chart with values, and the correct-answers button a running session; if no sessionRunning
// function was given, that button stays hidden.
void ZRChartViewController::updateButtonVisibility()
{
    const bool closedWithResults = !m_services.pollingSession->polling() && questionHasResults();
    // Word clouds and hot-spot plots show no values.
    const bool showsValues = m_chartQuestion && m_chartQuestion->questionType() != ZRQuestionType::hotSpot
        && m_selectedChartType != ZRChartDataFormate::wordCloud;
    m_chartFormatToggleButton->setVisible(closedWithResults && showsValues);
    m_correctAnswersButton->setVisible(closedWithResults && m_services.sessionRunning && m_services.sessionRunning());
}

void ZRChartViewController::updateFormatToggleTitle()
{
    // The title names what a click will switch to, not what is shown now: while counts are shown
    // it reads "Show Percentages".
    const bool counts = m_currentChartFormatType == ZRChartValueFormatType::count;
    m_chartFormatToggleButton->setText(counts ? tr("Show Percentages", "value format button title")
                                              : tr("Show Counts", "value format button title"));
}

bool ZRChartViewController::questionHasResults() const
{
    if (!m_chartQuestion)
        return false;
    // Takes the session's lock itself for the read; none of the callers holds it at that point.
    const std::scoped_lock lock(m_services.pollingSession->threadLock());
    return m_chartQuestion->results().has_value();
}

void ZRChartViewController::markChartRefreshed()
{
    if (!m_chartQuestion)
        return;
    // Locked because this call goes to the live question, which the session shares, and not to a
    // copy.
    const std::scoped_lock lock(m_services.pollingSession->threadLock());
    m_chartQuestion->chartDidRefresh();
}

void ZRChartViewController::showCorrectAnswer(const std::shared_ptr<ZRQuestion>& /*question*/)
{
    // The correct answers are drawn into the picture; the editors' marks join them here.
}

void ZRChartViewController::saveCorrectAnswers()
{
    // Nothing is edited until the correct-answer editors are shown.
}
