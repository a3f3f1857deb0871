#pragma once

#include "AppKit/WindowController.h"
#include "PowerPoint Setup/ZRPowerPointMacro.h"

#include <QRect>

#include <functional>
#include <optional>

// The task pane's window. Each time it becomes the active window while PowerPoint reports no
// events, it asks the add-in for the current slide and the selection, so the pane follows them.
class ZRTaskPaneWindowController : public WindowController
{
    Q_OBJECT

public:
    struct Services {
        std::function<bool()> eventsSupported;
        std::function<bool(const ZRPowerPointMacro&)> runScript;
    };

    explicit ZRTaskPaneWindowController(Services services, QObject* parent = nullptr);

    // The frame of a window whose content asks for contentSize: in the column beside PowerPoint
    // when there is one (at its top, as wide as it or the content, its right edge on the
    // column's), else where it is; as tall as its content and never taller than the column or
    // the available area.
    static QRect fittedFrame(const QRect& frame, const QSize& contentSize, const std::optional<QRect>& column,
                             const QRect& available);

    // The free column beside PowerPoint's window, where the pane stands from now on.
    void setColumn(const QRect& column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void windowDidBecomeKey();
    // Sizes the window to its content, inside its column or its screen.
    void fitToContent();

    Services m_services;
    std::optional<QRect> m_column;
};
