#pragma once

#include "AppKit/ViewController.h"

#include <QUrl>

#include <functional>

class QPushButton;
class QTextBrowser;

// The PowerPoint-disabled window's content: why PowerPoint polling is off, with the support
// phone number and a support mail link that opens a new mail with a fixed subject. Main thread.
class ZRPowerPointDisabledViewController : public ViewController
{
    Q_OBJECT

public:
    static inline const QString kMailSubject = QStringLiteral("Velamax - PowerPoint Disabled");

    explicit ZRPowerPointDisabledViewController(std::function<bool(const QUrl&)> openURL, QWidget* parent = nullptr);

    // The mail address with the subject; none when the address gives no mail link.
    static QUrl supportMailURL(const QString& email);
    // The message as rich text: the outside texts escaped, the support address as the mail link.
    static QString messageHtml(const QString& phoneNumber, const QString& email);

    void buttonClicked(QObject* sender);
    // Opens a clicked link; true when it was opened.
    bool clickedOnLink(const QUrl& link);

    QTextBrowser* textView() const { return m_textView; }
    QPushButton* okButton() const { return m_okButton; }

protected:
    void viewDidLoad() override;

private:
    std::function<bool(const QUrl&)> m_openURL;
    QTextBrowser* m_textView;
    QPushButton* m_okButton;
};
