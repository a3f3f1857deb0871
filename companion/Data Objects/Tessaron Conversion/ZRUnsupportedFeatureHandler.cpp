/*
 * Gathers warnings about unsupported content and presents them in a window on the main thread.
 * Slide tags and features are turned into message texts, which addMessage counts in one of two
 * maps guarded by a mutex. showUnsupportedFeatures copies the texts under that lock and queues the
 * window work, which reaches the window through a shared slot instead of through the handler. The
 * counts are kept for callers and are not passed to the window.
 */
#include "Data Objects/Tessaron Conversion/ZRUnsupportedFeatureHandler.h"

#include "Data Objects/Tessaron Conversion/ZRPresentationAnalysisWindowController.h"
#include "Foundation/Dispatch.h"

#include <QApplication>
#include <QStringList>

ZRUnsupportedFeatureHandler::ZRUnsupportedFeatureHandler() = default;

ZRUnsupportedFeatureHandler::~ZRUnsupportedFeatureHandler()
{
    // The window is owned here; queued work that still holds the slot finds it empty.
    if (Dispatch::isMainThread())
        delete m_windowSlot->window.data();
}

// The tag may be a numeric code or a tag name: both "104" and "EssaySlide" add the essay message.
// A tag that matches nothing adds the general message about unrecognized slides.
void ZRUnsupportedFeatureHandler::handleUnsupportedSlideType(const QString& slideTypeTag)
{
    const ZRZKSlideTypeMessage message = unsupportedMessage(slideType(slideTypeTag));
    addMessage(message.text, message.importance);
}

void ZRUnsupportedFeatureHandler::handleUnsupportedFeature(ZRUnsupportedFeature unsupportedFeature)
{
    const ZRUnsupportedFeatureMessage message = unsupportedMessage(unsupportedFeature);
    addMessage(message.text, message.importance);
}

void ZRUnsupportedFeatureHandler::addMessage(const QString& text, ZRUnsupportedFeatureImportance importance)
{
    const std::scoped_lock lock(m_mutex);
    // Must stay a reference; with a copy the new count would be lost.
    auto& table =
        importance == ZRUnsupportedFeatureImportance::high ? m_highImportanceMessages : m_lowImportanceMessages;
    // A missing key starts at zero, so the first report gives 1 and a repeat gives 2.
    ++table[text];
}

void ZRUnsupportedFeatureHandler::reset()
{
    const std::scoped_lock lock(m_mutex);
    m_lowImportanceMessages.clear();
    m_highImportanceMessages.clear();
}

bool ZRUnsupportedFeatureHandler::foundUnsupportedFeatures() const
{
    const std::scoped_lock lock(m_mutex);
    return !m_lowImportanceMessages.isEmpty() || !m_highImportanceMessages.isEmpty();
}

QMap<QString, int> ZRUnsupportedFeatureHandler::lowImportanceMessages() const
{
    const std::scoped_lock lock(m_mutex);
    return m_lowImportanceMessages;
}

QMap<QString, int> ZRUnsupportedFeatureHandler::highImportanceMessages() const
{
    const std::scoped_lock lock(m_mutex);
    return m_highImportanceMessages;
}

ZRPresentationAnalysisWindowController* ZRUnsupportedFeatureHandler::presentationAnalysisWindow() const
{
    return m_windowSlot->window;
}

// Takes a snapshot: messages added or reset after this call do not change the window it queues.
// Two empty maps still lead to a window, in its empty form, so callers can ask
// foundUnsupportedFeatures first.
void ZRUnsupportedFeatureHandler::showUnsupportedFeatures()
{
    QStringList low;
    QStringList high;
    {
        const std::scoped_lock lock(m_mutex);
        // A QMap's keys come in ascending order.
        low = m_lowImportanceMessages.keys();
        high = m_highImportanceMessages.keys();
    }
    // The lists are captured by value and the slot weakly, so the queued work needs neither the
    // mutex nor the handler itself. If the handler is gone by then, no window is created.
    Dispatch::main().async([weakSlot = std::weak_ptr<WindowSlot>(m_windowSlot), low, high] {
        const std::shared_ptr<WindowSlot> slot = weakSlot.lock();
        if (!slot)
            return;
        if (slot->window) {
            slot->window->close();
            slot->window->deleteLater();
            slot->window.clear();
        }
        // Created without a parent, so it must be deleted explicitly, either by the completion
        // handler, by a later replacement or by the handler's destructor.
        auto* controller = new ZRPresentationAnalysisWindowController(low, high);
        slot->window = controller;
        // The slot is cleared only if it still points at this controller; a window that has since
        // replaced it stays registered.
        controller->setCompletionHandler([weakSlot, controller] {
            if (const std::shared_ptr<WindowSlot> current = weakSlot.lock(); current && current->window == controller)
                current->window.clear();
            // Deferred because this runs inside the controller's own buttonClicked. It also runs
            // when the slot is gone, so a window that outlives the handler is still deleted once
            // dismissed.
            controller->deleteLater();
        });
        controller->centerWindow();
        controller->showWindow();
    });
}
