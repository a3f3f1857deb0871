/*
 * Builds the window that lists unsupported content as formatted text under importance headings.
 * The constructor lays out a label, a read-only text view and one button, then calls
 * appendWarnings once for each list that has messages, high importance first. If both lists are
 * empty, the label and text view are hidden and the window shrinks to a low strip with the button.
 * Pressing the button goes through buttonClicked, which closes the window and then runs the
 * completion handler, if one is set.
 */
#include "Data Objects/Tessaron Conversion/ZRPresentationAnalysisWindowController.h"

#include "AppKit/WindowPlacement.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKDataObjects/ZRProductConstants.h"

#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Font sizes are in points, and the line spacing is a percentage of the normal line height. The
// gray is a 0 to 1 channel value, so 0.85 comes to about 217 of 255.
constexpr int kHeaderFontSize = 16;
constexpr int kTextFontSize = 14;
constexpr qreal kHeaderSpacing = 5;
constexpr qreal kLineSpacingPercent = 150;
constexpr qreal kHeaderGray = 0.85;

// Starts from the application font and changes only its size, so both headers and messages follow
// the platform's typeface.
QTextCharFormat characterFormat(int pointSize)
{
    QTextCharFormat format;
    QFont font = QGuiApplication::font();
    font.setPointSize(pointSize);
    format.setFont(font);
    format.setForeground(QGuiApplication::palette().color(QPalette::WindowText));
    return format;
}

} // namespace

// The base class supplies window() before the members are initialised, so the three widgets can
// take it as their parent. Qt then deletes them along with the window.
ZRPresentationAnalysisWindowController::ZRPresentationAnalysisWindowController(
    const QStringList& lowImportanceWarningMessages, const QStringList& highImportanceWarningMessages, QObject* parent)
    : WindowController(nullptr, parent)
    , m_cancelButton(new QPushButton(tr("OK", "button text"), window()))
    , m_unsupportedItemLabel(new QLabel(window()))
    , m_warningTextView(new QTextEdit(window()))
{
    QWidget* content = window();
    content->setWindowTitle(kAppName.toString());
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, ZRNamedColors::customViewBackground());
    content->setPalette(palette);
    content->setAutoFillBackground(true);
    content->resize(480, 320);

    m_unsupportedItemLabel->setObjectName(QStringLiteral("unsupportedItemLabel"));
    // Plain text keeps Qt from reading anything in the translated sentence or the application name
    // as markup.
    m_unsupportedItemLabel->setTextFormat(Qt::PlainText);
    m_unsupportedItemLabel->setWordWrap(true);
    m_unsupportedItemLabel->setText(
        tr("We found some items that are not supported with this version of %1.", "unsupported items label")
            .arg(kAppName));
    m_warningTextView->setObjectName(QStringLiteral("warningTextView"));
    m_warningTextView->setReadOnly(true);
    m_warningTextView->setAcceptRichText(false);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setDefault(true);
    // The button is passed explicitly because buttonClicked acts only on a sender it recognises.
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { buttonClicked(m_cancelButton); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(m_unsupportedItemLabel);
    // The stretch of 1 gives the text view the spare height when the window grows; the label and
    // button row keep their own.
    layout->addWidget(m_warningTextView, 1);
    layout->addLayout(buttons);

    // With nothing to list, the width stays at 480 and the height drops from 320 to
    // kEmptyWindowHeight. Returning here leaves the document without any header.
    if (lowImportanceWarningMessages.isEmpty() && highImportanceWarningMessages.isEmpty()) {
        m_unsupportedItemLabel->hide();
        m_warningTextView->hide();
        content->resize(content->width(), kEmptyWindowHeight);
        content->update();
        return;
    }
    if (!highImportanceWarningMessages.isEmpty())
        appendWarnings(tr("High Importance", "high importance warning label"), highImportanceWarningMessages);
    if (!lowImportanceWarningMessages.isEmpty())
        appendWarnings(tr("Low Importance", "low importance warning label"), lowImportanceWarningMessages);
    // The list opens at its top, on the first header; the text view would follow its cursor to
    // the end.
    m_warningTextView->moveCursor(QTextCursor::Start);
}

QAbstractScrollArea* ZRPresentationAnalysisWindowController::unsupportedItemScrollView() const
{
    return m_warningTextView;
}

// Adds one section at the end of the document: a centred header on a gray band, then one block per
// message. Sections appear in call order, so the constructor's calls decide which importance comes
// first.
void ZRPresentationAnalysisWindowController::appendWarnings(const QString& header, const QStringList& messages)
{
    QTextBlockFormat headerBlock;
    headerBlock.setAlignment(Qt::AlignHCenter);
    headerBlock.setTopMargin(kHeaderSpacing);
    headerBlock.setBottomMargin(kHeaderSpacing);
    headerBlock.setBackground(QColor::fromRgbF(kHeaderGray, kHeaderGray, kHeaderGray, 1));
    QTextBlockFormat textBlock;
    textBlock.setLineHeight(kLineSpacingPercent, QTextBlockFormat::ProportionalHeight);
    const QTextCharFormat headerText = characterFormat(kHeaderFontSize);
    const QTextCharFormat bodyText = characterFormat(kTextFontSize);

    QTextCursor cursor(m_warningTextView->document());
    cursor.movePosition(QTextCursor::End);
    // The document starts with one empty block; a later section starts a block of its own.
    if (!m_warningTextView->document()->isEmpty())
        cursor.insertBlock();
    // A block inserted after an earlier section inherits the format of that section's last
    // message. Setting the whole block format here replaces it, so the 150 percent line height
    // does not carry over into the header.
    cursor.setBlockFormat(headerBlock);
    cursor.insertText(header, headerText);
    for (const QString& message : messages) {
        // Both formats are given for each new block, otherwise the first message would inherit the
        // header's centring, gray background and larger font.
        cursor.insertBlock(textBlock, bodyText);
        cursor.insertText(message, bodyText);
    }
}

void ZRPresentationAnalysisWindowController::centerWindow()
{
    WindowPlacement::center(window());
}

// Ignores a sender other than the window's own button, so such a call neither closes the window
// nor runs the handler.
void ZRPresentationAnalysisWindowController::buttonClicked(QObject* sender)
{
    if (sender != m_cancelButton)
        return;
    // The handler runs last because it may arrange for this controller to be deleted. It should
    // use deleteLater rather than delete, since this method and the button's click signal are
    // still on the call stack.
    close();
    if (m_completionHandler)
        m_completionHandler();
}
