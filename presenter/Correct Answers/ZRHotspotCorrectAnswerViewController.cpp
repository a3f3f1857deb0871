/*
 * Converts between a question's stored shapes and the editable rectangles laid over its picture.
 * loadRectangles builds the widgets from the question, and hotSpotGroups reads them back as
 * groups; nothing here writes to the question. Edits arrive through the rectangle delegate methods
 * and are passed on as a change notice without data. The image size has to be set before
 * rectangles are made, because each one keeps the size it was built with.
 */
#include "Correct Answers/ZRHotspotCorrectAnswerViewController.h"

#include "Correct Answers/ZRHotSpotRectangleView.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"

namespace {

constexpr int kRectangleGroupType = 2;

} // namespace

ZRHotspotCorrectAnswerViewController::ZRHotspotCorrectAnswerViewController(QWidget* parent)
    : ViewController(parent)
{
    setObjectName(QStringLiteral("hotspotCorrectAnswerView"));
}

QList<ZRHotSpotRectangleView*> ZRHotspotCorrectAnswerViewController::hotspotRectangles() const
{
    QList<ZRHotSpotRectangleView*> rectangles;
    for (const QPointer<ZRHotSpotRectangleView>& rectangle : m_hotspotRectangles) {
        if (rectangle)
            rectangles.append(rectangle.data());
    }
    return rectangles;
}

void ZRHotspotCorrectAnswerViewController::loadRectangles()
{
    // Clears silently, because a reload is not an edit. With no question the layer is left empty.
    clearRectangles(false);
    if (!m_question)
        return;
    for (const ZRHotSpotGroup& group : m_question->groups()) {
        // Taken by value, so the display size is set on a copy; a shape that yields no rectangle
        // is skipped.
        for (ZRHotSpotRectangleShape shape : group.shapes) {
            shape.setDisplaySize(m_imageSize);
            if (const std::optional<QRectF> rect = shape.rect())
                makeRectangle(*rect);
        }
    }
}

QList<ZRHotSpotGroup> ZRHotspotCorrectAnswerViewController::hotSpotGroups() const
{
    QList<ZRHotSpotGroup> groups;
    for (ZRHotSpotRectangleView* rectangle : hotspotRectangles()) {
        const QRectF rect = rectangle->imageRect();
        if (rect.width() <= 0 || rect.height() <= 0)
            continue;
        groups.append({kRectangleGroupType, {ZRHotSpotRectangleShape(rect, m_imageSize)}});
    }
    return groups;
}

void ZRHotspotCorrectAnswerViewController::addRectangle(const QRectF& rect, bool select)
{
    ZRHotSpotRectangleView* rectangle = makeRectangle(rect);
    if (select)
        rectangle->becomeFirstResponder();
}

void ZRHotspotCorrectAnswerViewController::clearRectangles(bool notify)
{
    for (ZRHotSpotRectangleView* rectangle : hotspotRectangles()) {
        rectangle->hide();
        // Deletion waits for the event loop, so the widget is hidden first to vanish at once.
        rectangle->deleteLater();
    }
    m_hotspotRectangles.clear();
    if (notify)
        reportChange();
}

// Called from the rectangle's own key handler, so deleting it directly would destroy an object
// whose method is still running. Entries already null are dropped along the way.
void ZRHotspotCorrectAnswerViewController::removeRectangle(ZRHotSpotRectangleView* rectangle)
{
    m_hotspotRectangles.removeIf(
        [rectangle](const QPointer<ZRHotSpotRectangleView>& kept) { return !kept || kept.data() == rectangle; });
    if (rectangle) {
        rectangle->hide();
        rectangle->deleteLater();
    }
    reportChange();
}

void ZRHotspotCorrectAnswerViewController::rectangleDidChange(ZRHotSpotRectangleView*)
{
    reportChange();
}

ZRHotSpotRectangleView* ZRHotspotCorrectAnswerViewController::makeRectangle(const QRectF& rect)
{
    auto* rectangle = new ZRHotSpotRectangleView(rect, m_imageSize, this);
    rectangle->setDelegate(this);
    // Qt does not show a child by itself when it is added to a parent that is already visible.
    rectangle->show();
    m_hotspotRectangles.append(rectangle);
    return rectangle;
}

void ZRHotspotCorrectAnswerViewController::reportChange()
{
    if (ZRHotspotCorrectAnswerViewControllerDelegate* delegate = m_delegate.get())
        delegate->hotSpotCorrectAnswerDidChange();
}
