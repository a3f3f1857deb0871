/*
 * Lays one clickable strip over each bar of a chart picture and passes clicks on as bar indexes.
 * The setters in the header just store values; layoutAnswerOverlays() turns them into child views,
 * so it must run after the locations or the picture size change. A click comes back through
 * clickableViewClicked() and goes to the weakly held delegate, if there is one.
 */
#include "Correct Answers/ZRMultipleChoiceCorrectAnswerViewController.h"

#include "AppKit/ImageView.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKUI/ZRClickableView.h"

#include <QResizeEvent>

namespace {

// An area is this many times as wide as its bar.
constexpr double kAreaWidthFactor = 1.3;

} // namespace

ZRMultipleChoiceCorrectAnswerViewController::ZRMultipleChoiceCorrectAnswerViewController(QWidget* parent)
    : ViewController(parent)
{
    setObjectName(QStringLiteral("multipleChoiceCorrectAnswerView"));
}

QRectF ZRMultipleChoiceCorrectAnswerViewController::answerArea(const QRectF& answerLocation, const QSize& layerSize,
                                                               const QSizeF& pictureSize)
{
    const QRectF image = ImageView::fittedRect(pictureSize.toSize(), QRect(QPoint(0, 0), layerSize));
    if (image.isEmpty())
        return {};
    // For a 1592 by 972 picture in a 796 by 486 layer the scale is 0.5. A bar at x 100, 200 wide,
    // then shows 100 wide with its centre at 100, and its area is 130 wide, starting at 35.
    const double scale = image.width() / pictureSize.width();
    const double barWidth = answerLocation.width() * scale;
    const double barCentre = image.x() + (answerLocation.x() + answerLocation.width() / 2) * scale;
    const double width = kAreaWidthFactor * barWidth;
    return {barCentre - width / 2, 0, width, static_cast<double>(layerSize.height())};
}

void ZRMultipleChoiceCorrectAnswerViewController::layoutAnswerOverlays()
{
    // deleteLater() keeps an area alive until control returns to the event loop, so a rebuild
    // started from an area's own click does not destroy it in mid-call. Hiding takes it off the
    // screen at once.
    for (ZRClickableView* area : findChildren<ZRClickableView*>(Qt::FindDirectChildrenOnly)) {
        area->hide();
        area->deleteLater();
    }
    QColor highlight = ZRNamedColors::customGray4();
    highlight.setAlphaF(0.6F);
    for (int index = 0; index < m_answerLocations.size(); ++index) {
        auto* area = new ZRClickableView(this);
        area->setObjectName(QStringLiteral("answerArea%1").arg(index));
        area->setGeometry(answerArea(m_answerLocations.at(index), size(), m_pictureSize).toRect());
        area->setClickIndex(index);
        area->setDelegate(this);
        area->setHighlightColor(highlight);
        area->show();
    }
}

void ZRMultipleChoiceCorrectAnswerViewController::clickableViewClicked(int index)
{
    if (ZRMultipleChoiceCorrectAnswerViewControllerDelegate* delegate = m_delegate.get())
        delegate->answerClicked(index);
}

void ZRMultipleChoiceCorrectAnswerViewController::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    if (!m_answerLocations.isEmpty())
        layoutAnswerOverlays();
}
