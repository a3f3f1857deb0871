#pragma once

#include "Data Objects/Tessaron Conversion/ZRUnsupportedFeature.h"
#include "Data Objects/Tessaron Conversion/ZRZKSlideType.h"

#include <QMap>
#include <QPointer>
#include <QString>

#include <memory>
#include <mutex>

class ZRPresentationAnalysisWindowController;

// Collects one message per kind of unsupported content, counting repeats, and shows them in
// the presentation analysis window. Messages may be added, reset and shown from any thread;
// the window lives on the main thread.
class ZRUnsupportedFeatureHandler
{
public:
    ZRUnsupportedFeatureHandler();
    ~ZRUnsupportedFeatureHandler();
    ZRUnsupportedFeatureHandler(const ZRUnsupportedFeatureHandler&) = delete;
    ZRUnsupportedFeatureHandler& operator=(const ZRUnsupportedFeatureHandler&) = delete;

    void handleUnsupportedSlideType(const QString& slideTypeTag);
    void handleUnsupportedFeature(ZRUnsupportedFeature unsupportedFeature);
    void reset();
    bool foundUnsupportedFeatures() const;
    // Sorts the messages here and shows the window on the main queue, replacing one still open.
    void showUnsupportedFeatures();

    // Message text to the number of times it was added.
    QMap<QString, int> lowImportanceMessages() const;
    QMap<QString, int> highImportanceMessages() const;
    // The analysis window while it is open; main thread only.
    ZRPresentationAnalysisWindowController* presentationAnalysisWindow() const;

private:
    struct WindowSlot {
        QPointer<ZRPresentationAnalysisWindowController> window;
    };

    void addMessage(const QString& text, ZRUnsupportedFeatureImportance importance);

    mutable std::mutex m_mutex;
    QMap<QString, int> m_lowImportanceMessages;
    QMap<QString, int> m_highImportanceMessages;
    // Reached from queued work through a weak reference, so the handler may go first.
    std::shared_ptr<WindowSlot> m_windowSlot = std::make_shared<WindowSlot>();
};
