#pragma once

#include "AppKit/ViewController.h"
#include "Correct Answers/ZRMultipleChoiceCorrectAnswerViewControllerDelegate.h"
#include "Foundation/WeakDelegate.h"
#include "ZKUI/ZRClickableViewDelegate.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <memory>

class ZRMultipleChoiceQuestion;

// A transparent layer over a multiple-choice chart with one clickable area per answer bar. The
// layer covers the picture's image view, which shows the picture (of pictureSize) as ImageView
// does: scaled down to fit and centred. Each area is 1.3 times as wide as its bar as shown,
// centred on it, and covers the layer's full height.
class ZRMultipleChoiceCorrectAnswerViewController : public ViewController, public ZRClickableViewDelegate
{
    Q_OBJECT

public:
    static constexpr QSizeF kPictureSize{1592, 972};

    explicit ZRMultipleChoiceCorrectAnswerViewController(QWidget* parent = nullptr);

    ZRMultipleChoiceCorrectAnswerViewControllerDelegate* delegate() const { return m_delegate.get(); }
    template <class Delegate>
    void setDelegate(Delegate* delegate)
    {
        m_delegate.set(delegate);
    }
    const std::shared_ptr<ZRMultipleChoiceQuestion>& question() const { return m_question; }
    void setQuestion(std::shared_ptr<ZRMultipleChoiceQuestion> question) { m_question = std::move(question); }
    // One rectangle per answer bar, in the picture's coordinates.
    const QList<QRectF>& answerLocations() const { return m_answerLocations; }
    void setAnswerLocations(const QList<QRectF>& locations) { m_answerLocations = locations; }

    // The size of the picture the locations belong to.
    QSizeF pictureSize() const { return m_pictureSize; }
    void setPictureSize(const QSizeF& size) { m_pictureSize = size; }

    // Rebuilds the clickable areas for answerLocations.
    void layoutAnswerOverlays();
    // The clickable area of a bar, for a layer of layerSize showing a picture of pictureSize.
    static QRectF answerArea(const QRectF& answerLocation, const QSize& layerSize, const QSizeF& pictureSize);

    void clickableViewClicked(int index) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    WeakDelegate<ZRMultipleChoiceCorrectAnswerViewControllerDelegate> m_delegate;
    std::shared_ptr<ZRMultipleChoiceQuestion> m_question;
    QList<QRectF> m_answerLocations;
    QSizeF m_pictureSize = kPictureSize;
};
