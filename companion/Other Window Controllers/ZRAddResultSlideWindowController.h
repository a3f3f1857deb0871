#pragma once

#include "Data Objects/Questions/ZRAddResultSlideWindowProtocol.h"
#include "PowerPoint Setup/ZRResultSlideData.h"
#include "ZKUI/ZRModalWindowController.h"

#include <memory>

class NotificationCenter;
class QCheckBox;
class QComboBox;
class ZRLoggerProtocol;
class ZRPowerPointPollingSession;
class ZRQuestion;
class ZRSettingsController;
class ZRSlideContentOperations;
class ZRThemeButtonCell;

// Adds a separate result slide for a multiple-choice question slide: the presenter picks its
// chart and whether the question slide hides its results; Insert has PowerPoint insert it,
// records it in the session's result slides once that succeeded, draws its chart and tells the
// task pane. Cancel changes nothing.
class ZRAddResultSlideWindowController : public ZRModalWindowController, public ZRAddResultSlideWindowProtocol
{
    Q_OBJECT

public:
    // Set by the composition root (or a test); every one is needed.
    struct Services {
        ZRSlideContentOperations* powerPointProxy = nullptr;
        ZRPowerPointPollingSession* session = nullptr;
        ZRSettingsController* settings = nullptr;
        NotificationCenter* center = nullptr;
        ZRLoggerProtocol* logger = nullptr;
    };

    static inline const QString kWindowNibName = QStringLiteral("AddResultSlideWindow");

    explicit ZRAddResultSlideWindowController(Services services, QObject* parent = nullptr);

    QComboBox* chartTypePopUpButton() const { return m_chartTypePopUpButton; }
    QCheckBox* hideResultsCheckBox() const { return m_hideResultsCheckBox; }
    ZRThemeButtonCell* cancelButton() const { return m_cancelButton; }
    ZRThemeButtonCell* insertButton() const { return m_insertButton; }

    const std::shared_ptr<ZRQuestion>& question() const { return m_question; }
    void setQuestion(const std::shared_ptr<ZRQuestion>& question) override;
    // Sets the check box from the stored default and runs the window modally.
    void show() override;
    void buttonClicked(QObject* sender);

    // The chart of the pop-up item with this tag: 2 pie, 1 doughnut, any other vertical.
    static ZRResultsChartType chartType(int forTag);
    // The add-in's chart code of a result slide with this chart.
    static ZRResultsChartTypeTag chartTypeTag(ZRResultsChartType forChartType);

private:
    void insert();

    Services m_services;
    QComboBox* m_chartTypePopUpButton;
    QCheckBox* m_hideResultsCheckBox;
    ZRThemeButtonCell* m_cancelButton;
    ZRThemeButtonCell* m_insertButton;
    std::shared_ptr<ZRQuestion> m_question;
};
