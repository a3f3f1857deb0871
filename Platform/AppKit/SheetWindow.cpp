/*
 * Wraps a controller's view in a self-deleting dialog; the layout makes the view its child.
 */
#include "AppKit/SheetWindow.h"

#include "AppKit/ViewController.h"

#include <QVBoxLayout>

SheetWindow::SheetWindow(QWidget* parentWindow, ViewController* contentViewController)
    : QDialog(parentWindow)
    , m_contentViewController(contentViewController)
{
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(contentViewController->view());
}

void SheetWindow::endSheet()
{
    // Comes before close(), which may schedule deletion, so receivers still find the content
    // alive.
    Q_EMIT sheetEnded();
    close();
}
