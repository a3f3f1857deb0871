#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The open panel for one existing file, run as a sheet of its parent window: it opens and returns
// at once; its completion gets the chosen file, or none when the panel is cancelled.
class OpenPanel
{
public:
    using Completion = std::function<void(const std::optional<QString>& chosen)>;

    static inline const QString kObjectName = QStringLiteral("openPanel");

    // filter is a name filter such as "Images (*.png *.jpg)". The panel is a child of parent and
    // goes with it, choosing nothing. Main thread.
    static void beginSheetModal(QWidget* parent, const QString& filter, const Completion& completion);
};
