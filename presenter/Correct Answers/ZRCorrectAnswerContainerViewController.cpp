#include "Correct Answers/ZRCorrectAnswerContainerViewController.h"

#include "AppKit/Storyboard.h"
#include "AppKit/StoryboardSegue.h"
#include "AppKit/ViewEmbedding.h"
#include "Correct Answers/ZRCorrectAnswerStoryboard.h"
#include "Correct Answers/ZRKeywordCorrectAnswerViewController.h"
#include "Correct Answers/ZRNumericResponseCorrectAnswerViewController.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"

#include <QVBoxLayout>

namespace {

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
}

void ZRCorrectAnswerContainerViewController::viewDidLoad()
{
    reloadCorrectAnswerView();
}

void ZRCorrectAnswerContainerViewController::reloadCorrectAnswerView()
{
    if (!m_containerView)
        return;
    for (QWidget* shown : m_containerView->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        shown->hide();
        shown->deleteLater();
    }
    if (std::dynamic_pointer_cast<ZRNumericResponseQuestion>(m_question))
        performSegue(kShowNumeric);
    else if (std::dynamic_pointer_cast<ZRShortAnswerQuestion>(m_question))
        performSegue(kShowKeyword);
}

void ZRCorrectAnswerContainerViewController::performSegue(const QString& identifier, QObject* sender)
{
    StoryboardSegue segue(Storyboard::named(kCorrectAnswerStoryboardName), identifier, this);
    prepare(segue, sender);
}

void ZRCorrectAnswerContainerViewController::prepare(StoryboardSegue& segue, QObject*)
{
    if (segue.identifier() == kShowNumeric) {
        auto* label = segue.destinationAs<ZRNumericResponseCorrectAnswerViewController>();
        if (!label)
            return;
        label->setQuestion(std::dynamic_pointer_cast<ZRNumericResponseQuestion>(m_question));
        if (label->isViewLoaded())
            label->updateCorrectAnswerLabel();
        displayViewController(segue.takeDestination(), m_containerView);
    } else if (segue.identifier() == kShowKeyword) {
        auto* label = segue.destinationAs<ZRKeywordCorrectAnswerViewController>();
        if (!label)
            return;
        label->setQuestion(std::dynamic_pointer_cast<ZRShortAnswerQuestion>(m_question));
        if (label->isViewLoaded())
            label->updateCorrectKeywordLabel();
        displayViewController(segue.takeDestination(), m_containerView);
    }
}
