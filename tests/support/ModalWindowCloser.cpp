/*
 * Polls the top-level windows from a zero-interval timer until a visible one has a button that
 * closingButton() accepts, then notes its text, shows it to the look callback and clicks. The
 * timer stops at the first match, so one object closes one window at most.
 */
#include "support/ModalWindowCloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

ModalWindowCloser::ModalWindowCloser(QString buttonName, std::function<void(QWidget* window)> look)
    : m_buttonName(std::move(buttonName))
    , m_look(std::move(look))
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &ModalWindowCloser::lookForWindow);
    m_timer.start();
}

ModalWindowCloser::~ModalWindowCloser() = default;

QAbstractButton* ModalWindowCloser::closingButton(QWidget* window) const
{
    if (m_buttonName.isEmpty()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        return box && !box->buttons().isEmpty() ? box->buttons().first() : nullptr;
    }
    auto* button = window->findChild<QPushButton*>(m_buttonName);
    // A button still hidden counts as none, so its window is tried again on the next timeout.
    return button && button->isVisible() ? button : nullptr;
}

void ModalWindowCloser::lookForWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        QAbstractButton* button = closingButton(window);
        if (!button)
            continue;
        // Stopped first, since look or the click may run a nested event loop in which the timer
        // would enter this method again.
        m_timer.stop();
        if (auto* box = qobject_cast<QMessageBox*>(window))
            m_text = box->text();
        else
            m_text = window->windowTitle();
        if (m_look)
            m_look(window);
        // Set before the click, so code that the click runs already sees closed() as true.
        m_closed = true;
        button->click();
        return;
    }
}
