#pragma once

#include "AppKit/ViewController.h"
#include "Foundation/ObserverToken.h"
#include "ZKDataObjects/ZRChartValueFormatType.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DispatchQueue;
class ImageView;
class NotificationCenter;
class Notification;
class QComboBox;
class QProgressBar;
class QPushButton;
class StoryboardSegue;
class ZRAnalyticsReporter;
class ZRChartImageSource;
class ZRQuestion;
class ZRResultTableViewController;
class ZRSettingsController;
class ZRVelaPollingSession;

// The results of one question under the Freestand strip: a bar or pie chart, a word cloud or a
// hot-spot plot as a picture, or the paged result table, with a pop-up of chart kinds above.
// Pictures are drawn on a background queue from a copy of the question and shown on the main
// thread; each draw is numbered, and a picture of an older draw than the last one asked for is
// dropped. Every member is for the main thread.
class ZRChartViewController : public ViewController
{
    Q_OBJECT

public:
    // Raw values are the pop-up's item tags.
    enum class ZRChartDataFormate { barChart = 1, pieChart = 2, list = 3, wordCloud = 4 };
    // None for a raw value outside 1...4.
    static std::optional<ZRChartDataFormate> chartDataFormate(int rawValue);

    static constexpr QSize kChartImageSize{1592, 972};

    // Every pointer is needed; background may be null for the global queue.
    struct Services {
        ZRVelaPollingSession* pollingSession = nullptr;
        NotificationCenter* center = nullptr;
        ZRSettingsController* settings = nullptr;
        ZRAnalyticsReporter* analytics = nullptr;
        std::shared_ptr<ZRChartImageSource> imageSource;
        DispatchQueue* background = nullptr;
        // A mobile-response session exists, so correct answers can be saved.
        std::function<bool()> sessionRunning;
    };

    explicit ZRChartViewController(Services services, QWidget* parent = nullptr);
    ~ZRChartViewController() override;

    ImageView* chartImageView() const { return m_chartImageView; }
    QPushButton* chartFormatToggleButton() const { return m_chartFormatToggleButton; }
    QPushButton* correctAnswersButton() const { return m_correctAnswersButton; }
    QProgressBar* progressIndicator() const { return m_progressIndicator; }
    QWidget* multipleChoiceCorrectAnswerContainerView() const { return m_multipleChoiceCorrectAnswerContainerView; }
    QWidget* hotspotCorrectAnswerContainerView() const { return m_hotspotCorrectAnswerContainerView; }
    QWidget* correctAnswerControlsContainerView() const { return m_correctAnswerControlsContainerView; }
    QWidget* resultTableContainerView() const { return m_resultTableContainerView; }
    QWidget* correctAnswerContainerView() const { return m_correctAnswerContainerView; }
    QComboBox* popUpButtonChartType() const { return m_popUpButtonChartType; }
    ZRResultTableViewController* resultTableViewController() const;

    std::optional<ZRChartDataFormate> selectedChartType() const { return m_selectedChartType; }
    const QFont& menuItemHeaderAttributes() const { return m_menuItemHeaderAttributes; }
    const std::shared_ptr<ZRQuestion>& chartQuestion() const { return m_chartQuestion; }
    // Followed by reloadChart() when the question changed.
    void setChartQuestion(const std::shared_ptr<ZRQuestion>& question) { m_chartQuestion = question; }
    bool editMode() const { return m_editMode; }
    bool correctAnswersUpdated() const { return m_correctAnswersUpdated; }
    bool isPollingOpen() const { return m_isPollingOpen; }
    ZRChartValueFormatType currentChartFormatType() const { return m_currentChartFormatType; }
    // The answer rectangles of the picture shown last, in its coordinates, and the
    // multiple-choice question they belong to (none for other kinds).
    const QList<QRectF>& answerLocations() const { return m_answerLocations; }
    const std::shared_ptr<ZRQuestion>& answerLocationsQuestion() const { return m_answerLocationsQuestion; }

    void chartTypePopUpChanged(QObject* sender);
    void buttonClicked(QObject* sender);
    void notificationCallback(const Notification& notification);

    void reloadChart();
    // Empties the picture on the main queue; a draw in flight is not shown.
    void clearChartImage();
    void refresh();
    void loadChartTypeMenu();
    void selectChartType(ZRChartDataFormate type);
    void showChart(ZRChartDataFormate type);
    void setEditMode(bool on);

protected:
    void viewDidLoad() override;
    void viewDidDisappear() override;
    void prepare(const StoryboardSegue& segue, QObject* sender) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One draw: its number, the question shown and a copy of it taken under the session's
    // lock, and what the picture depends on, read on the main thread.
    struct DrawRequest {
        quint64 generation = 0;
        std::shared_ptr<ZRQuestion> question;
        std::shared_ptr<const ZRQuestion> snapshot;
        ZRChartValueFormatType valueFormat = ZRChartValueFormatType::percent;
        bool chartOption = false;
        bool polling = false;
        bool editMode = false;
    };
    struct DrawnPicture {
        QImage image;
        QList<QRectF> answerLocations;
        // Milliseconds spent drawing.
        int elapsed = 0;
    };

    void buildView();
    DrawRequest makeDrawRequest(const std::shared_ptr<ZRQuestion>& question);
    bool isCurrent(const DrawRequest& request) const { return request.generation == m_drawGeneration; }
    DispatchQueue& background() const;
    void renderChart(const std::shared_ptr<ZRQuestion>& question);
    static void prepareChart(const QPointer<ZRChartViewController>& controller,
                             const std::shared_ptr<ZRChartImageSource>& source, const DrawRequest& request);
    void showChartOfDefaultType(ZRChartDataFormate type, const DrawRequest& request);
    void showChart(ZRChartDataFormate type, const DrawRequest& request);
    static void makeChartImage(const QPointer<ZRChartViewController>& controller,
                               const std::shared_ptr<ZRChartImageSource>& source, ZRChartDataFormate type,
                               const DrawRequest& request);
    void displayChartImage(const DrawnPicture& picture, const DrawRequest& request);
    void displayPlot(const DrawnPicture& picture, const DrawRequest& request);
    void layoutHotspotCorrectAnswerView();
    void reportChartShown(const DrawnPicture& picture, const DrawRequest& request);
    void pollingStateChanged(const QString& name);
    void applyFreestandPreferences();
    void updateButtonVisibility();
    void updateFormatToggleTitle();
    bool questionHasResults() const;
    void markChartRefreshed();
    void showCorrectAnswer(const std::shared_ptr<ZRQuestion>& question);
    void saveCorrectAnswers();

    Services m_services;

    ImageView* m_chartImageView = nullptr;
    QPushButton* m_chartFormatToggleButton = nullptr;
    QPushButton* m_correctAnswersButton = nullptr;
    QProgressBar* m_progressIndicator = nullptr;
    QWidget* m_multipleChoiceCorrectAnswerContainerView = nullptr;
    QWidget* m_hotspotCorrectAnswerContainerView = nullptr;
    QWidget* m_correctAnswerControlsContainerView = nullptr;
    QWidget* m_resultTableContainerView = nullptr;
    QWidget* m_correctAnswerContainerView = nullptr;
    QComboBox* m_popUpButtonChartType = nullptr;

    std::optional<ZRChartDataFormate> m_selectedChartType;
    QFont m_menuItemHeaderAttributes;
    std::shared_ptr<ZRQuestion> m_chartQuestion;
    bool m_editMode = false;
    bool m_correctAnswersUpdated = false;
    bool m_isPollingOpen = false;
    QPointer<ZRResultTableViewController> m_resultTableViewController;
    std::shared_ptr<ZRQuestion> m_resultTableQuestion;
    ZRChartValueFormatType m_currentChartFormatType;

    quint64 m_drawGeneration = 0;
    QList<QRectF> m_answerLocations;
    std::shared_ptr<ZRQuestion> m_answerLocationsQuestion;

    // Last: the observers unregister before anything they call is gone.
    std::vector<ObserverToken> m_observers;
};
