/*
 * Embeds one of three sets of editing controls and relays their reports. A segue brings new
 * controls to prepare(), which remembers them, makes this object their delegate, hands over the
 * waiting question to the numeric or keyword editor, and only then displays them. From there,
 * edits travel back through the delegate methods to the outer delegate. A waiting question has to
 * be set before its segue, as prepare() is the one place that hands it over.
 */
#include "Correct Answers/ZRCorrectAnswerControlContainerViewController.h"

#include "AppKit/StoryboardSegue.h"
#include "Correct Answers/ZRHotspotCorrectAnswerControlsViewController.h"
#include "Correct Answers/ZRKeywordCorrectAnswerControlsViewController.h"
#include "Correct Answers/ZRNumericResponseCorrectAnswerControlsViewController.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"

#include <QVBoxLayout>

namespace {

// prepare() compares the identifier a segue was registered under, so a further kind of controls
// needs both a connectSegue() call and a branch there.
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
    connectSegue(kShowHotspot, [] { return std::make_unique<ZRHotspotCorrectAnswerControlsViewController>(); });
    connectSegue(kShowNumeric, [] { return std::make_unique<ZRNumericResponseCorrectAnswerControlsViewController>(); });
    connectSegue(kShowKeyword, [] { return std::make_unique<ZRKeywordCorrectAnswerControlsViewController>(); });
}

// Null until the hot-spot segue has run, and again once the controls are destroyed, since the
// member is a QPointer. The two getters below behave alike.
ZRHotspotCorrectAnswerControlsViewController*
ZRCorrectAnswerControlContainerViewController::hotspotCorrectAnswerControlsViewController() const
{
    return m_hotspotCorrectAnswerControlsViewController;
}

ZRNumericResponseCorrectAnswerControlsViewController*
ZRCorrectAnswerControlContainerViewController::numericResponseCorrectAnswerControlsViewController() const
{
    return m_numericResponseCorrectAnswerControlsViewController;
}

ZRKeywordCorrectAnswerControlsViewController*
ZRCorrectAnswerControlContainerViewController::keywordCorrectAnswerControlsViewController() const
{
    return m_keywordCorrectAnswerControlsViewController;
}

void ZRCorrectAnswerControlContainerViewController::prepare(const StoryboardSegue& segue, QObject*)
{
    if (segue.identifier() == kShowHotspot) {
        auto* controls = qobject_cast<ZRHotspotCorrectAnswerControlsViewController*>(segue.destinationController());
        if (!controls)
            return;
        m_hotspotCorrectAnswerControlsViewController = controls;
        // The delegate is in place before the controls are displayed, so a report made from then
        // on reaches this object.
        controls->setDelegate(this);
    } else if (segue.identifier() == kShowNumeric) {
        auto* controls =
            qobject_cast<ZRNumericResponseCorrectAnswerControlsViewController*>(segue.destinationController());
        if (!controls)
            return;
        m_numericResponseCorrectAnswerControlsViewController = controls;
        controls->setDelegate(this);
        controls->setNumericResponseQuestion(std::move(m_numericResponseQuestion));
        // The question is handed over once. reset() leaves the member empty even if the setter
        // takes its argument by reference and does not move from it.
        m_numericResponseQuestion.reset();
        // Controls whose view is already loaded are told to load the answer of the question they
        // just got.
        if (controls->isViewLoaded())
            controls->loadCorrectAnswer();
    } else if (segue.identifier() == kShowKeyword) {
        auto* controls = qobject_cast<ZRKeywordCorrectAnswerControlsViewController*>(segue.destinationController());
        if (!controls)
            return;
        m_keywordCorrectAnswerControlsViewController = controls;
        controls->setDelegate(this);
        controls->setShortAnswerQuestion(std::move(m_shortAnswerQuestion));
        m_shortAnswerQuestion.reset();
        if (controls->isViewLoaded())
            controls->loadKeyword();
    } else {
        // An unknown identifier leaves before the shared display step below, so its destination is
        // not embedded here.
        return;
    }
    displayViewController(qobject_cast<ViewController*>(segue.destinationController()), m_containerView);
}

void ZRCorrectAnswerControlContainerViewController::endEditing()
{
    // Both editors are asked, not just the one shown last, because each pointer stays set for as
    // long as its controls live.
    if (m_numericResponseCorrectAnswerControlsViewController)
        m_numericResponseCorrectAnswerControlsViewController->endEditing();
    if (m_keywordCorrectAnswerControlsViewController)
        m_keywordCorrectAnswerControlsViewController->endEditing();
}

void ZRCorrectAnswerControlContainerViewController::addHotSpot()
{
    // The delegate is fetched once per report and may be null, in which case the report is
    // dropped; the three methods below do the same.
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
