#pragma once

#include "AppKit/ViewController.h"
#include "Foundation/NotificationName.h"
#include "Foundation/ObserverToken.h"

#include <atomic>
#include <memory>
#include <vector>

class Notification;
class NotificationCenter;
class QLabel;
class QProgressBar;
class QPushButton;
class ZRAnalyticsReporter;
class ZRPowerPointProxy;
class ZRQuestion;
class ZRVelaPollingSession;
class ZRVelaWebServiceProtocol;
struct ZRSlideInfo;

// The slide show strip's result navigation: previous and next pages of a short-answer or
// numeric-response slide's chart and table, or of a leader slide's rows, with the page label
// and a spinner. Each request asks PowerPoint for the current slide; the echoed slide
// information carries the page index stored on the slide, from which the panel redraws the
// page, stores the new index and labels it.
//
// Threads: the echo is handled on the thread that posts it (the add-in channel's), where the
// macros run; the label and spinner are touched on the main queue only.
class ZRResultNavigationViewController : public ViewController
{
    Q_OBJECT

public:
    // Posted by the strip when the shown panel is to load its page again; no object.
    static inline const NotificationName<void> kNotificationReloadResultsNavigation{
        QStringLiteral("ZRReloadResultsNavigation")};

    // Every pointer is needed.
    struct Services {
        NotificationCenter* center = nullptr;
        ZRPowerPointProxy* proxy = nullptr;
        ZRVelaPollingSession* session = nullptr;
        ZRVelaWebServiceProtocol* webService = nullptr;
        ZRAnalyticsReporter* analytics = nullptr;
    };

    explicit ZRResultNavigationViewController(const Services& services, QWidget* parent = nullptr);
    ~ZRResultNavigationViewController() override;

    QPushButton* previousButton() const { return m_previousButton; }
    QPushButton* nextButton() const { return m_nextButton; }
    QLabel* countLabel() const { return m_countLabel; }
    QProgressBar* progressIndicator() const { return m_progressIndicator; }
    int reloadResultsCount() const { return m_reloadResultsCount.load(); }

    void buttonClicked(QObject* sender);
    // Any thread.
    void notificationCallback(const Notification& notification);

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;

private:
    void sendRequest(const QString& action, bool showBusy);
    void handleSlideInfo(const ZRSlideInfo& slideInfo);
    void handleResultsPaging(const std::shared_ptr<ZRQuestion>& question, const ZRSlideInfo& slideInfo);
    void handlePage(int numberOfItems, const std::shared_ptr<ZRQuestion>& question, const ZRSlideInfo& slideInfo,
                    const QString& dataStr);
    void reportPaging(const ZRQuestion& question);
    void updateCountLabel(int withIndex, int pageCount);
    void updateLeaderSlidePageCountLabel(int withIndex, int numberOfPages);
    void clearCountLabel();
    // Sets the label's text on the main queue, shows it and stops the spinner.
    void showLabel(const QString& text);

    Services m_services;
    QPushButton* m_previousButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QLabel* m_countLabel = nullptr;
    QProgressBar* m_progressIndicator = nullptr;
    std::atomic_int m_reloadResultsCount = 0;

    // Last: the observers unregister, waiting for a delivery in flight, before the rest goes.
    std::vector<ObserverToken> m_observers;
};
