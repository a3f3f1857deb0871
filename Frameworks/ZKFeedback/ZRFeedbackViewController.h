#pragma once

#include "AppKit/ViewController.h"
#include "ZKFeedback/ZRFeedbackMode.h"
#include "ZKWebService/ZRGatewayAPIWebService.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class ZRThemeButtonCell;

// The feedback form: a free text sent to the service with the product string. Shown as a
// window or as a sheet.
class ZRFeedbackViewController : public ViewController
{
    Q_OBJECT

public:
    explicit ZRFeedbackViewController(
        ZRGatewayAPIWebServiceProtocol& webService = ZRGatewayAPIWebService::sharedInstance(),
        QWidget* parent = nullptr);

    ZRFeedbackMode feedbackMode() const { return m_feedbackMode; }
    void setFeedbackMode(ZRFeedbackMode mode) { m_feedbackMode = mode; }

    // The action of both buttons; any other sender is ignored.
    void buttonClicked(QObject* sender);
    void textDidChange();

protected:
    void viewDidLoad() override;

private:
    QString feedbackText() const;
    QString productString() const;
    void submitFeedback();
    void feedbackSent();
    void feedbackFailed();
    void closeFeedback();

    QLabel* m_instructionText;
    QLabel* m_successText;
    ZRThemeButtonCell* m_cancelButton;
    ZRThemeButtonCell* m_submitButton;
    QPlainTextEdit* m_textView;
    QFrame* m_feedbackScrollView;
    QProgressBar* m_progressIndicator;
    ZRFeedbackMode m_feedbackMode = ZRFeedbackMode::dashboard;
    bool m_submitted = false;
    ZRGatewayAPIWebServiceProtocol& m_webService;
};
