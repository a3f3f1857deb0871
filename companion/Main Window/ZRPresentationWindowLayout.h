#pragma once

#include <QRectF>

// Where PowerPoint's document window goes: below the toolbar window, left edges aligned, top
// 20 points under the toolbar, right edge 300 points inside the visible area, bottom at the
// visible area's lower edge. Frames are in global coordinates with y growing downwards; the
// answer carries left, top, right and bottom in x, y, width and height, as the proxy takes it.
QRectF presentationWindowBounds(const QRectF& toolbarFrame, const QRectF& visibleFrame);

// The free column that PowerPoint's window leaves on its right, where the task pane goes: from
// PowerPoint's right edge to the visible area's, from PowerPoint's top to the visible area's
// lower edge (as a frame: x, y, width, height).
QRectF taskPaneColumn(const QRectF& toolbarFrame, const QRectF& visibleFrame);
