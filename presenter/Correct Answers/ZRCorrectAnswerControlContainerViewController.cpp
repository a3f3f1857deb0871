#include "Correct Answers/ZRCorrectAnswerControlContainerViewController.h"

#include "AppKit/Storyboard.h"
#include "AppKit/StoryboardSegue.h"
#include "AppKit/ViewEmbedding.h"
#include "Correct Answers/ZRCorrectAnswerStoryboard.h"
#include "Correct Answers/ZRHotspotCorrectAnswerControlsViewController.h"
#include "Correct Answers/ZRKeywordCorrectAnswerControlsViewController.h"
#include "Correct Answers/ZRNumericResponseCorrectAnswerControlsViewController.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"

#include <QVBoxLayout>

namespace {

const QString kShowHotspot = QStringLiteral("showHotspotCorrectAnswerControls");
const QString kShowNumeric = QStringLiteral("showNumericResponseCorrectAnswerControls");
const QString kShowKeyword = QStringLiteral("showKeywordCorrectAnswerControls");

} // namespace

ZRCorrectAnswerControlContainerViewController::ZRCorrectAnswerControlContainerViewController(QWidget* parent)
    : ViewController(parent)
    , m_containerView(new QWidget(this))
{
    setObjectName(QStringLiteral("correctAnswerControls"));
    m_containerView->setObjectName(QStringLiteral("containerView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_containerView);
}

void ZRCorrectAnswerControlContainerViewController::performSegue(const QString& identifier, QObject* sender)
{
    StoryboardSegue segue(Storyboard::named(kCorrectAnswerStoryboardName), identifier, this);
    prepare(segue, sender);
}

void ZRCorrectAnswerControlContainerViewController::prepare(StoryboardSegue& segue, QObject*)
{
    if (segue.identifier() == kShowHotspot) {
        auto* controls = segue.destinationAs<ZRHotspotCorrectAnswerControlsViewController>();
        if (!controls)
            return;
        m_hotspotCorrectAnswerControlsViewController = controls;
        controls->setDelegate(this);
    } else if (segue.identifier() == kShowNumeric) {
        auto* controls = segue.destinationAs<ZRNumericResponseCorrectAnswerControlsViewController>();
        if (!controls)
            return;
        m_numericResponseCorrectAnswerControlsViewController = controls;
        controls->setDelegate(this);
        controls->setNumericResponseQuestion(std::move(m_numericResponseQuestion));
        m_numericResponseQuestion.reset();
        if (controls->isViewLoaded())
            controls->loadCorrectAnswer();
    } else if (segue.identifier() == kShowKeyword) {
        auto* controls = segue.destinationAs<ZRKeywordCorrectAnswerControlsViewController>();
        if (!controls)
            return;
        m_keywordCorrectAnswerControlsViewController = controls;
        controls->setDelegate(this);
        controls->setShortAnswerQuestion(std::move(m_shortAnswerQuestion));
        m_shortAnswerQuestion.reset();
        if (controls->isViewLoaded())
            controls->loadKeyword();
    } else {
        return;
    }
    displayViewController(segue.takeDestination(), m_containerView);
}

void ZRCorrectAnswerControlContainerViewController::endEditing()
{
    if (m_numericResponseCorrectAnswerControlsViewController)
        m_numericResponseCorrectAnswerControlsViewController->endEditing();
    if (m_keywordCorrectAnswerControlsViewController)
        m_keywordCorrectAnswerControlsViewController->endEditing();
}

void ZRCorrectAnswerControlContainerViewController::addHotSpot()
{
    if (ZRCorrectAnswerControlsDelegate* delegate = m_delegate.get())
        delegate->addHotSpot();
}

void ZRCorrectAnswerControlContainerViewController::clearHotSpots()
{
    if (ZRCorrectAnswerControlsDelegate* delegate = m_delegate.get())
        delegate->clearHotSpots();
}

void ZRCorrectAnswerControlContainerViewController::numericCorrectAnswerDidChange(double minValue, double maxValue,
                                                                                  bool noAnswer, int scoringMethod)
{
    if (ZRCorrectAnswerControlsDelegate* delegate = m_delegate.get())
        delegate->numericCorrectAnswerDidChange(minValue, maxValue, noAnswer, scoringMethod);
}

void ZRCorrectAnswerControlContainerViewController::keywordsDidChange(const QStringList& keywords)
{
    if (ZRCorrectAnswerControlsDelegate* delegate = m_delegate.get())
        delegate->keywordsDidChange(keywords);
}
