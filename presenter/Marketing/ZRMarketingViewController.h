#pragma once

#include "AppKit/ViewController.h"
#include "Foundation/ObserverToken.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FirstPaintWatcher;
class NotificationCenter;
class Notification;
class QNetworkAccessManager;
class QNetworkReply;
class QTextBrowser;
class ZRAccountInfo;

// The page about the product below the dashboard's buttons. Once the automatic sign-in at
// start-up has come to an end and the window has been painted, it loads the page for the
// region, the version and the presenter's market segment from the content server; whenever
// that page cannot be shown it shows the fallback page among the program's resources. Links
// open in the default browser. Main thread.
class ZRMarketingViewController : public ViewController
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kLoadTimeout{3000};
    static inline const QString kDefaultPageResource = QStringLiteral(":/presenter/default.html");

    struct Services {
        NotificationCenter* center = nullptr;
        ZRAccountInfo* accountInfo = nullptr;
        // The current region's content address; empty without a region.
        std::function<QString()> contentAddress;
        std::function<bool(const QUrl&)> openURL;
        QString version;
    };

    explicit ZRMarketingViewController(Services services, QWidget* parent = nullptr);
    ~ZRMarketingViewController() override;

    // The page's address; none when the fallback page is to be shown instead.
    static std::optional<QUrl> marketingPageAddress(const QString& contentAddress, const QString& version,
                                                    const std::optional<QString>& marketSegment);
    // The folder of a market segment: only lower-case letters, digits and "-" are kept.
    static QString marketSegmentFolder(const QString& marketSegment);

    void notificationCallback(const Notification& notification);
    void loadMarketingPage();
    void loadDefaultPage();

    // The page's text browser, built on first use.
    QTextBrowser* webView();
    // The size of the page, the same before its text browser is built as after.
    QSize sizeHint() const override;
    // The page shown: its address, or the fallback resource.
    const QUrl& shownPage() const { return m_shownPage; }

Q_SIGNALS:
    // A load has ended with the page or the fallback shown.
    void pageShown();

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;

private:
    static constexpr int kMinimumHeight = 120;
    // What a text browser asks for.
    static constexpr QSize kSizeHint{256, 192};
    static constexpr std::chrono::milliseconds kFirstPaintTimeOut{500};

    void buildPage();
    void windowPainted();
    void replyFinished(QNetworkReply* reply);

    Services m_services;
    QTextBrowser* m_webView = nullptr;
    QNetworkAccessManager* m_network = nullptr;
    std::unique_ptr<FirstPaintWatcher> m_firstPaint;
    // The end of the automatic sign-in came before the window's first paint.
    bool m_loadAfterFirstPaint = false;
    QPointer<QNetworkReply> m_reply;
    QUrl m_shownPage;
    std::vector<ObserverToken> m_observers;
};
