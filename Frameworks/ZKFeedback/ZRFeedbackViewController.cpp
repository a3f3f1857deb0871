/*
 * Builds the feedback form and takes it through editing, sending, and then sent or failed.
 * viewDidLoad sets the starting look, textDidChange enables Submit only while there is text, and
 * submitFeedback locks the form until the answer has reached the main queue. Success turns Submit
 * into a Close button by way of m_submitted; failure unlocks the form with its text kept, so the
 * user can try again.
 */
#include "ZKFeedback/ZRFeedbackViewController.h"

#include "AppKit/SheetWindow.h"
#include "Foundation/Dispatch.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "ZKDataObjects/ZRFullVersion.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKUI/ZRThemeButtonCell.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTextDocument>
#include <QVBoxLayout>

ZRFeedbackViewController::ZRFeedbackViewController(ZRGatewayAPIWebServiceProtocol& webService, QWidget* parent)
    : ViewController(parent)
    , m_instructionText(new QLabel(this))
    , m_successText(new QLabel(tr("Thank you for your feedback!", "feedback sent"), this))
    , m_cancelButton(new ZRThemeButtonCell(tr("Cancel", "button text"), this))
    , m_submitButton(new ZRThemeButtonCell(tr("Submit", "button text"), this))
    , m_textView(new QPlainTextEdit)
    , m_feedbackScrollView(new QFrame(this))
    , m_progressIndicator(new QProgressBar(this))
    , m_webService(webService)
{
    m_instructionText->setObjectName(QStringLiteral("instructionText"));
    m_successText->setObjectName(QStringLiteral("successText"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_submitButton->setObjectName(QStringLiteral("submitButton"));
    m_textView->setObjectName(QStringLiteral("textView"));
    m_feedbackScrollView->setObjectName(QStringLiteral("feedbackScrollView"));
    m_progressIndicator->setObjectName(QStringLiteral("progressIndicator"));

    m_instructionText->setTextFormat(Qt::PlainText);
    m_instructionText->setWordWrap(true);
    m_successText->setTextFormat(Qt::PlainText);
    m_successText->setAlignment(Qt::AlignCenter);
    // Tab moves on to the buttons instead of inserting a tab character.
    m_textView->setTabChangesFocus(true);
    // Equal limits of 0 turn the bar into a busy indicator, since the progress of a send is not
    // known.
    m_progressIndicator->setRange(0, 0);
    m_progressIndicator->setTextVisible(false);
    m_progressIndicator->hide();
    m_submitButton->setDefault(true);

    auto* scrollLayout = new QVBoxLayout(m_feedbackScrollView);
    scrollLayout->setContentsMargins(0, 0, 0, 0);
    // The text view was created without a parent; the layout gives it to the frame. Hiding the
    // frame in feedbackSent therefore hides the text as well.
    scrollLayout->addWidget(m_textView);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_progressIndicator);
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_submitButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_instructionText);
    layout->addWidget(m_feedbackScrollView, 1);
    // The success text has the same stretch as the frame because it takes the frame's place:
    // viewDidLoad hides the one, feedbackSent swaps them.
    layout->addWidget(m_successText, 1);
    layout->addLayout(buttons);
    setMinimumSize(420, 260);

    connect(m_cancelButton, &QPushButton::clicked, this, [this] { buttonClicked(m_cancelButton); });
    connect(m_submitButton, &QPushButton::clicked, this, [this] { buttonClicked(m_submitButton); });
    connect(m_textView, &QPlainTextEdit::textChanged, this, &ZRFeedbackViewController::textDidChange);
}

void ZRFeedbackViewController::viewDidLoad()
{
    m_successText->hide();
    m_submitButton->setEnabled(false);
    m_cancelButton->setPrimary(false);
    m_instructionText->setText(
        QStringLiteral("We love getting feedback from our users! Tell us about your experience with %1.")
            .arg(kAppName));
}

void ZRFeedbackViewController::buttonClicked(QObject* sender)
{
    // After a successful send the Submit button reads "Close", so m_submitted decides whether it
    // closes or sends.
    if (sender == m_cancelButton || (sender == m_submitButton && m_submitted))
        closeFeedback();
    else if (sender == m_submitButton)
        submitFeedback();
}

void ZRFeedbackViewController::textDidChange()
{
    // Any character counts as text, a single space or line break included.
    m_submitButton->setEnabled(!m_textView->toPlainText().isEmpty());
}

QString ZRFeedbackViewController::feedbackText() const
{
    // The plain-text form would turn non-breaking spaces into spaces.
    QString text = m_textView->document()->toRawText();
    // The raw text separates paragraphs with U+2029 and breaks lines within one with U+2028. Both
    // become line feeds, so paragraphs "a" and "b" are sent as "a\nb".
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

QString ZRFeedbackViewController::productString() const
{
    // In the default mode this gives "Velamax dash Mac v " followed by the full version.
    return productTagForFeedbackMode(m_feedbackMode) + QStringLiteral(" Mac v ") + fullVersion();
}

void ZRFeedbackViewController::submitFeedback()
{
    m_progressIndicator->show();
    m_submitButton->setEnabled(false);
    m_cancelButton->setEnabled(false);
    // Typing while the text is on its way would enable Submit and send it twice.
    m_textView->setReadOnly(true);

    // The form may be destroyed before the answer comes; the pointer then turns null and the
    // answer is dropped.
    QPointer<ZRFeedbackViewController> form(this);
    m_webService.sendFeedback(feedbackText(), productString(), [form](bool sent) {
        // Widgets may be used only on the main thread, so the answer is handed over to it. The
        // form is checked inside the block because it can also vanish while the block waits in the
        // queue.
        Dispatch::main().async([form, sent] {
            if (!form)
                return;
            if (sent)
                form->feedbackSent();
            else
                form->feedbackFailed();
        });
    });
}

void ZRFeedbackViewController::feedbackSent()
{
    m_progressIndicator->hide();
    m_instructionText->hide();
    m_feedbackScrollView->hide();
    m_successText->show();
    m_cancelButton->hide();
    // submitFeedback disabled this button; without enabling it again the form, whose Cancel button
    // is now hidden, would have no working button.
    m_submitButton->setEnabled(true);
    m_submitButton->setText(tr("Close", "button text"));
    m_submitted = true;
}

void ZRFeedbackViewController::feedbackFailed()
{
    m_progressIndicator->hide();
    m_textView->setReadOnly(false);
    m_cancelButton->setEnabled(true);
    // Sets Submit from the text still in the view. The form is unlocked before the alert is
    // raised, so it does not depend on how long the alert stays up.
    textDidChange();
    ZRAlertHandler::showAlert(kAppName.toString(),
                              tr("Your feedback could not be sent. Please try again later.", "alert message"));
}

void ZRFeedbackViewController::closeFeedback()
{
    // The cast gives null for an ordinary window. Only a sheet attached to a parent is ended as a
    // sheet; a SheetWindow standing alone is closed like any other window.
    auto* sheet = qobject_cast<SheetWindow*>(window());
    if (sheet && sheet->sheetParent())
        sheet->endSheet();
    else
        window()->close();
}
