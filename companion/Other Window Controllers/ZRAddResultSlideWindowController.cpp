/*
 * Builds the modal window for adding a result slide and carries out the insertion. A question has
 * to be set before the window is shown, because inserting does nothing without one. The add-in's
 * insertion comes first and everything else hangs on its success: the session record, the task
 * pane notification, the chart and finally the choice to hide results. That choice is written both
 * to the settings, as the next default, and to the question itself.
 */
#include "Other Window Controllers/ZRAddResultSlideWindowController.h"

#include "Data Objects/Polling/ZRPowerPointPollingSession.h"
#include "Foundation/NotificationCenter.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRSlideContentOperations.h"
#include "Task Pane/ZRTaskPaneNotifications.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKDataObjects/ZRQuestion.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKUI/ZRThemeButtonCell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <mutex>

namespace {

const QString kSource = QStringLiteral("ZRAddResultSlideWindowController");
// These tags travel as item data of the pop-up and are read back by chartType(), so the order of
// the items can change freely while the tags cannot change on one side alone.
constexpr int kVerticalTag = 0;
constexpr int kDoughnutTag = 1;
constexpr int kPieTag = 2;

} // namespace

// The base class is constructed first, which is why window() can already serve as the parent of
// the widgets in the initialiser list.
ZRAddResultSlideWindowController::ZRAddResultSlideWindowController(Services services, QObject* parent)
    : ZRModalWindowController(nullptr, parent)
    , m_services(services)
    , m_chartTypePopUpButton(new QComboBox(window()))
    , m_hideResultsCheckBox(new QCheckBox(tr("Hide results on the question slide", "hide results check box"), window()))
    , m_cancelButton(new ZRThemeButtonCell(tr("Cancel", "button text"), window()))
    , m_insertButton(new ZRThemeButtonCell(tr("Insert", "button text"), window()))
{
    QWidget* content = window();
    content->setWindowTitle(tr("Add Result Slide", "add result slide window title"));
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, ZRNamedColors::customViewBackground());
    palette.setColor(QPalette::WindowText, ZRNamedColors::customTextColor());
    content->setPalette(palette);
    content->setAutoFillBackground(true);

    m_chartTypePopUpButton->setObjectName(QStringLiteral("chartTypePopUpButton"));
    m_chartTypePopUpButton->addItem(tr("Bar chart", "result slide chart type"), kVerticalTag);
    m_chartTypePopUpButton->addItem(tr("Pie chart", "result slide chart type"), kPieTag);
    m_chartTypePopUpButton->addItem(tr("Doughnut chart", "result slide chart type"), kDoughnutTag);
    m_hideResultsCheckBox->setObjectName(QStringLiteral("hideResultsCheckBox"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setPrimary(false);
    m_insertButton->setObjectName(QStringLiteral("insertButton"));
    m_insertButton->setDefault(true);
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { buttonClicked(m_cancelButton); });
    connect(m_insertButton, &QPushButton::clicked, this, [this] { buttonClicked(m_insertButton); });

    auto* form = new QFormLayout;
    form->setHorizontalSpacing(8);
    form->addRow(tr("Chart type", "result slide chart type label"), m_chartTypePopUpButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_insertButton);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    // Holds the window at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(form);
    layout->addWidget(m_hideResultsCheckBox);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

// The pop-up offers three charts only, so horizontal and the other types never come out of here.
// Item data that is missing reads as 0 and ends up as the bar chart.
ZRResultsChartType ZRAddResultSlideWindowController::chartType(int forTag)
{
    switch (forTag) {
    case kPieTag:
        return ZRResultsChartType::pie;
    case kDoughnutTag:
        return ZRResultsChartType::doughnut;
    default:
        return ZRResultsChartType::vertical;
    }
}

ZRResultsChartTypeTag ZRAddResultSlideWindowController::chartTypeTag(ZRResultsChartType forChartType)
{
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when a chart type is added. A value outside the enumeration falls through to vertical.
    switch (forChartType) {
    case ZRResultsChartType::pie:
        return ZRResultsChartTypeTag::pie;
    case ZRResultsChartType::doughnut:
        return ZRResultsChartTypeTag::doughnut;
    case ZRResultsChartType::horizontal:
        return ZRResultsChartTypeTag::horizontal;
    case ZRResultsChartType::resultsOnly:
        return ZRResultsChartTypeTag::resultsOnly;
    case ZRResultsChartType::unknown:
        return ZRResultsChartTypeTag::unknown;
    case ZRResultsChartType::vertical:
        break;
    }
    return ZRResultsChartTypeTag::vertical;
}

void ZRAddResultSlideWindowController::setQuestion(const std::shared_ptr<ZRQuestion>& question)
{
    // Shares ownership, so the question stays alive while the window is open, even if the session
    // drops it.
    m_question = question;
}

void ZRAddResultSlideWindowController::show()
{
    if (!window())
        return;
    // Read afresh on each run, so a tick left over from a cancelled run does not reappear.
    m_hideResultsCheckBox->setChecked(m_services.settings->softwareSettings().hideResultSlideResults());
    runModal();
}

void ZRAddResultSlideWindowController::buttonClicked(QObject* sender)
{
    // Insert does its work before the modal run ends; Cancel skips straight to closing, and any
    // other sender leaves the window open. The window closes after Insert whether or not the slide
    // could be added.
    if (sender == m_insertButton)
        insert();
    else if (sender != m_cancelButton)
        return;
    stopModal();
    close();
}

void ZRAddResultSlideWindowController::insert()
{
    if (!m_question)
        return;
    QString guid;
    QString questionText;
    {
        // The question is shared with the session, so its fields are copied under the session's
        // lock. The lock is released before the macro runs, so other threads need not wait for
        // PowerPoint.
        const std::scoped_lock lock(m_services.session->threadLock());
        guid = m_question->guid();
        questionText = m_question->questionText();
    }
    const ZRResultsChartType type = chartType(m_chartTypePopUpButton->currentData().toInt());
    ZRSlideContentOperations& proxy = *m_services.powerPointProxy;
    if (!proxy.runScript(ZRPowerPointMacros::insertResultSlide(guid, questionText))) {
        m_services.logger->log(QStringLiteral("Unable to insert the result slide of question ") + guid, kSource,
                               ZRLogLevel::error);
        // Leaves the session, the settings and the question untouched, so no result slide is
        // recorded that PowerPoint does not have.
        return;
    }
    // Holds the chart twice, as the add-in's code and as the type, both from the same selection so
    // that they agree.
    const ZRResultSlideData record{guid, chartTypeTag(type), type};
    m_services.session->setResultSlide(record);
    m_services.center->post(kUpdateTaskPaneNotification);
    // Draws from a snapshot rather than the shared question, and only now because the slide must
    // exist before its chart can be updated.
    proxy.updateResultSlideChart(m_services.session->questionSnapshot(m_question), record, std::nullopt);

    const bool hide = m_hideResultsCheckBox->isChecked();
    ZRSoftwareSettings& softwareSettings = m_services.settings->softwareSettings();
    // Saves only a changed choice. Unticking the box is stored too, which is why this comes before
    // the early return below.
    if (hide != softwareSettings.hideResultSlideResults()) {
        softwareSettings.setHideResultSlideResults(hide);
        m_services.settings->saveSettings();
    }
    // An unticked box leaves the question's own setting as it is; it does not switch results back
    // on.
    if (!hide)
        return;
    std::shared_ptr<ZRQuestion> snapshot;
    {
        const std::scoped_lock lock(m_services.session->threadLock());
        m_question->setShowResults(ZRShowResultsType::hide);
        // Derived from the value just stored, so the flag and the setting cannot disagree: after
        // hide it becomes false.
        m_question->setShowsResults(m_question->showResults() != ZRShowResultsType::hide);
        // Taken under the same lock as the two changes, so the snapshot holds both of them.
        snapshot = m_services.session->questionSnapshot(m_question);
    }
    // Sent after the lock is released, and from the snapshot, so the question slide is updated
    // without reading the shared question.
    proxy.updateQuestionData(snapshot);
}
