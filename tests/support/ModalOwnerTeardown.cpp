/*
 * Runs a tear-down callback from a zero-length timer and notes the active modal window just before
 * it.
 */
#include "support/ModalOwnerTeardown.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <utility>

ModalOwnerTeardown::ModalOwnerTeardown(std::function<void()> tearDown)
{
    QTimer::singleShot(0, &m_context, [this, tearDown = std::move(tearDown)] {
        // Read before tearDown(), which may delete the window: m_window then becomes null while
        // m_shown keeps its value.
        m_window = QApplication::activeModalWidget();
        m_shown = m_window && m_window->isVisible();
        tearDown();
        m_tornDown = true;
    });
}

bool ModalOwnerTeardown::waitForTeardown() const
{
    return QTest::qWaitFor([this] { return m_tornDown; }, 5000);
}
