/*
 * Embeds an answer label chosen by the type of the question. reloadCorrectAnswerView() empties the
 * container and performs the segue that fits; prepare() then gives the new label its question and
 * places it in the container. Both steps read m_question, so it has to be set before the reload.
 */
#include "Correct Answers/ZRCorrectAnswerContainerViewController.h"

#include "AppKit/StoryboardSegue.h"
#include "Correct Answers/ZRKeywordCorrectAnswerViewController.h"
#include "Correct Answers/ZRNumericResponseCorrectAnswerViewController.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"

#include <QVBoxLayout>

namespace {

// The same identifier registers a segue, performs it and selects its branch in prepare(), so the
// three uses must agree.
const QString kShowNumeric = QStringLiteral("showNumericCorrectAnswerView");
const QString kShowKeyword = QStringLiteral("showKeywordCorrectAnswerView");

} // namespace

ZRCorrectAnswerContainerViewController::ZRCorrectAnswerContainerViewController(QWidget* parent)
    : ViewController(parent)
    , m_containerView(new QWidget(this))
{
    setObjectName(QStringLiteral("correctAnswerView"));
    m_containerView->setObjectName(QStringLiteral("containerView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_containerView);
    connectSegue(kShowNumeric, [] { return std::make_unique<ZRNumericResponseCorrectAnswerViewController>(); });
    connectSegue(kShowKeyword, [] { return std::make_unique<ZRKeywordCorrectAnswerViewController>(); });
}

void ZRCorrectAnswerContainerViewController::viewDidLoad()
{
    reloadCorrectAnswerView();
}

void ZRCorrectAnswerContainerViewController::reloadCorrectAnswerView()
{
    // The QPointer turns null once the container widget has been destroyed.
    if (!m_containerView)
        return;
    // Only direct children are listed, because deleting one also deletes the widgets inside it,
    // and a recursive list would then hold dangling pointers.
    for (QWidget* shown : m_containerView->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete shown;
    // A null question fails both casts, so the container stays empty, as it does for other
    // question types.
    if (std::dynamic_pointer_cast<ZRNumericResponseQuestion>(m_question))
        performSegue(kShowNumeric);
    else if (std::dynamic_pointer_cast<ZRShortAnswerQuestion>(m_question))
        performSegue(kShowKeyword);
}

void ZRCorrectAnswerContainerViewController::prepare(const StoryboardSegue& segue, QObject*)
{
    if (segue.identifier() == kShowNumeric) {
        auto* label = qobject_cast<ZRNumericResponseCorrectAnswerViewController*>(segue.destinationController());
        if (!label)
            return;
        // The label gets its question before it is displayed; one whose view is already loaded is
        // also told to refresh its text.
        label->setQuestion(std::dynamic_pointer_cast<ZRNumericResponseQuestion>(m_question));
        if (label->isViewLoaded())
            label->updateCorrectAnswerLabel();
        displayViewController(label, m_containerView);
    } else if (segue.identifier() == kShowKeyword) {
        auto* label = qobject_cast<ZRKeywordCorrectAnswerViewController*>(segue.destinationController());
        if (!label)
            return;
        label->setQuestion(std::dynamic_pointer_cast<ZRShortAnswerQuestion>(m_question));
        if (label->isViewLoaded())
            label->updateCorrectKeywordLabel();
        displayViewController(label, m_containerView);
    }
}
