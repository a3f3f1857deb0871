/*
 * Declares the controller for the unsupported-content window, with accessors to its widgets and a
 * completion handler that the owner sets after construction and before showing it.
 */
#pragma once

#include "AppKit/ViewController.h"
#include "AppKit/WindowController.h"

#include <QStringList>

#include <functional>

class QAbstractScrollArea;
class QLabel;
class QPushButton;
class QTextEdit;

// Lists what a presentation holds that this version cannot poll, high importance first.
class ZRPresentationAnalysisWindowController : public WindowController
{
    Q_OBJECT

public:
    // Window height in pixels when there are no messages to list.
    static constexpr int kEmptyWindowHeight = 100;

    // The low importance list is the first argument although the window shows it last; both have
    // the same type, so swapping them would still compile.
    ZRPresentationAnalysisWindowController(const QStringList& lowImportanceWarningMessages,
                                           const QStringList& highImportanceWarningMessages, QObject* parent = nullptr);

    QPushButton* cancelButton() const { return m_cancelButton; }
    QLabel* unsupportedItemLabel() const { return m_unsupportedItemLabel; }
    // Defined in the source file because converting to the base class needs the full QTextEdit
    // type, which is only forward declared here.
    QAbstractScrollArea* unsupportedItemScrollView() const;
    QTextEdit* warningTextView() const { return m_warningTextView; }

    const std::function<void()>& completionHandler() const { return m_completionHandler; }
    void setCompletionHandler(std::function<void()> handler) { m_completionHandler = std::move(handler); }

    void centerWindow();
    // Closes the window, then calls the completion handler.
    void buttonClicked(QObject* sender);

private:
    void appendWarnings(const QString& header, const QStringList& messages);

    QPushButton* m_cancelButton;
    QLabel* m_unsupportedItemLabel;
    QTextEdit* m_warningTextView;
    // May be empty, in which case the button just closes the window.
    std::function<void()> m_completionHandler;
};
