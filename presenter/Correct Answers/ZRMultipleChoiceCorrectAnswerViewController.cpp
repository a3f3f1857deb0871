#include "Correct Answers/ZRMultipleChoiceCorrectAnswerViewController.h"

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

QRectF ZRMultipleChoiceCorrectAnswerViewController::shownImageRect(const QSizeF& layerSize, const QSizeF& pictureSize)
{
    if (pictureSize.isEmpty() || layerSize.isEmpty())
        return {};
    const QSizeF shown = pictureSize.scaled(layerSize, Qt::KeepAspectRatio);
    return {(layerSize.width() - shown.width()) / 2, (layerSize.height() - shown.height()) / 2, shown.width(),
            shown.height()};
}

QRectF ZRMultipleChoiceCorrectAnswerViewController::answerArea(const QRectF& answerLocation, const QSizeF& layerSize)
{
    const QRectF image = shownImageRect(layerSize);
    if (image.isEmpty())
        return {};
    const double scale = image.width() / kPictureSize.width();
    const double barWidth = answerLocation.width() * scale;
    const double barCentre = image.x() + (answerLocation.x() + answerLocation.width() / 2) * scale;
    const double width = kAreaWidthFactor * barWidth;
    return {barCentre - width / 2, 0, width, layerSize.height()};
}

void ZRMultipleChoiceCorrectAnswerViewController::layoutAnswerOverlays()
{
    for (ZRClickableView* area : findChildren<ZRClickableView*>(Qt::FindDirectChildrenOnly)) {
        area->hide();
        area->deleteLater();
    }
    QColor highlight = ZRNamedColors::customGray4();
    highlight.setAlphaF(0.6F);
    for (int index = 0; index < m_answerLocations.size(); ++index) {
        auto* area = new ZRClickableView(this);
        area->setObjectName(QStringLiteral("answerArea%1").arg(index));
        area->setGeometry(answerArea(m_answerLocations.at(index), size()).toRect());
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
