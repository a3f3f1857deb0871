#pragma once

#include "AppKit/ViewController.h"
#include "ZKDataObjects/ZRChartValueFormatType.h"
#include "ZKDataObjects/ZRResult.h"

#include <QList>

#include <memory>

class QPushButton;
class QTableView;
class ZRAnalyticsReporter;
class ZRQuestion;
class ZRResultTableModel;
class ZRSettingsController;
class ZRVelaPollingSession;

// A question's chart results as a table of ten rows a page, with previous and next buttons;
// embedded in the chart view. Main thread only.
class ZRResultTableViewController : public ViewController
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 35;
    static constexpr int kHeaderHeight = 40;
    static constexpr int kRowFontPixelSize = 20;

    // Every pointer is needed: the session whose lock guards the results, the settings that
    // give the first value format, and the usage reports.
    struct Services {
        ZRVelaPollingSession* pollingSession = nullptr;
        ZRSettingsController* settings = nullptr;
        ZRAnalyticsReporter* analytics = nullptr;
    };

    explicit ZRResultTableViewController(const Services& services, QWidget* parent = nullptr);
    ~ZRResultTableViewController() override;

    QTableView* tableView() const { return m_tableView; }
    QPushButton* previousButton() const { return m_previousButton; }
    QPushButton* nextButton() const { return m_nextButton; }

    int currentPage() const;
    const QList<ZRResult>& results() const;
    int responseCount() const;

    const std::shared_ptr<ZRQuestion>& chartQuestion() const { return m_chartQuestion; }
    // Reloads the results.
    void setChartQuestion(const std::shared_ptr<ZRQuestion>& question);
    ZRChartValueFormatType currentChartFormatType() const;
    // Takes effect at the next reload or title update.
    void setCurrentChartFormatType(ZRChartValueFormatType format);

    void reloadResults();
    void updatePaging();
    void updateCountColumnTitle();
    void buttonClicked(QObject* sender);

protected:
    void viewDidLoad() override;

private:
    void buildView();

    Services m_services;
    std::unique_ptr<ZRResultTableModel> m_model;
    std::shared_ptr<ZRQuestion> m_chartQuestion;
    QTableView* m_tableView = nullptr;
    QPushButton* m_previousButton = nullptr;
    QPushButton* m_nextButton = nullptr;
};
