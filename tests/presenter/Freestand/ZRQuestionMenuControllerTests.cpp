/*
 * Checks that a question menu builds the right kind of question for a clicked entry and hands it
 * to a delegate, while the hot spot entry only asks for a screen capture. The fixture makes the
 * entries and sets a recording delegate on top of a shared fixture that supplies the session. Each
 * test clicks entries, through the action or through menuItemClicked, and inspects the questions
 * received and the capture count. The lists are cleared between clicks so that each check sees a
 * single result.
 */
#include "Data Objects/Questions/ZRQuestionGenerator.h"
#include "Freestand/ZRQuestionMenuController.h"
#include "Freestand/ZRQuestionMenuControllerDelegate.h"
#include "FreestandTestFixture.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"

#include <QAction>

namespace {

class RecordingQuestionDelegate final : public ZRQuestionMenuControllerDelegate
{
public:
    void openPolling(const std::shared_ptr<ZRQuestion>& withQuestion) override { opened << withQuestion; }
    void captureHotSpotQuestion() override { ++captures; }

    // Shared pointers keep the questions alive after the click returns, so the tests can inspect
    // them.
    QList<std::shared_ptr<ZRQuestion>> opened;
    int captures = 0;
};

// Gives an empty list for a question that is not multiple choice, so a wrong kind shows up as a
// failed comparison.
QStringList answerTexts(const ZRQuestion& question)
{
    QStringList texts;
    if (const auto* choice = dynamic_cast<const ZRMultipleChoiceQuestion*>(&question))
        for (const ZRAnswer& answer : choice->answers())
            texts << answer.text;
    return texts;
}

class QuestionMenuControllerTest : public FreestandTestFixture
{
protected:
    QuestionMenuControllerTest()
    {
        controller.makeMenuItems(&owner);
        controller.setDelegate(&delegate);
    }

    QObject owner;
    ZRQuestionMenuController controller;
    RecordingQuestionDelegate delegate;
};

TEST_F(QuestionMenuControllerTest, EveryChoiceEntryHandsTheStripAQuestionWithItsAnswersAndSelectMode)
{
    // Two modes with nine answer counts each give 18 entries to try.
    for (const bool multipleSelect : {false, true}) {
        for (int answers = 2; answers <= 10; ++answers) {
            QAction* item = multipleSelect ? controller.menuItemMultipleSelect(answers)
                                           : controller.menuItemMultipleChoice(answers);
            ASSERT_TRUE(item);
            // Without this, the size check below would fail from the second entry on.
            delegate.opened.clear();
            item->trigger();
            ASSERT_EQ(delegate.opened.size(), 1);
            const auto* choice = dynamic_cast<const ZRMultipleChoiceQuestion*>(delegate.opened.first().get());
            ASSERT_TRUE(choice);
            EXPECT_EQ(choice->answerCount(), answers);
            // The last letter follows from the count: with 4 answers, 'A' + 4 - 1 is 'D', so the
            // text must be "Answer D".
            EXPECT_EQ(choice->answers().last().text, QStringLiteral("Answer ") + QChar(u'A' + answers - 1));
            EXPECT_EQ(choice->multipleResponses(), multipleSelect);
        }
    }
    EXPECT_EQ(delegate.captures, 0);
}

TEST_F(QuestionMenuControllerTest, FourAnswerMultipleSelectGivesAnswersAToD)
{
    controller.menuItemClicked(controller.menuItemMultipleSelect(4));
    ASSERT_EQ(delegate.opened.size(), 1);
    EXPECT_EQ(answerTexts(*delegate.opened.first()),
              (QStringList{QStringLiteral("Answer A"), QStringLiteral("Answer B"), QStringLiteral("Answer C"),
                           QStringLiteral("Answer D")}));
}

TEST_F(QuestionMenuControllerTest, TheOtherEntriesGiveTheirKindsAndHotSpotAsksForACapture)
{
    // True/false reports the multiple choice type; it has no type of its own here.
    const QList<std::pair<QAction*, ZRQuestionType>> entries{
        {controller.menuItemShortAnswer(), ZRQuestionType::shortAnswer},
        {controller.menuItemTrueFalse(), ZRQuestionType::multipleChoice},
        {controller.menuItemNumeric(), ZRQuestionType::numericResponse},
        {controller.menuItemWordCloud(), ZRQuestionType::wordCloud}};
    for (const auto& [item, type] : entries) {
        delegate.opened.clear();
        controller.menuItemClicked(item);
        ASSERT_EQ(delegate.opened.size(), 1) << item->text().toStdString();
        EXPECT_EQ(delegate.opened.first()->questionType(), type) << item->text().toStdString();
    }
    delegate.opened.clear();
    // The type alone cannot tell true/false from an ordinary multiple choice question, so it is
    // clicked again and asked directly.
    controller.menuItemClicked(controller.menuItemTrueFalse());
    ASSERT_EQ(delegate.opened.size(), 1);
    const auto* trueFalse = dynamic_cast<const ZRMultipleChoiceQuestion*>(delegate.opened.first().get());
    ASSERT_TRUE(trueFalse);
    EXPECT_TRUE(trueFalse->isTrueFalse());

    delegate.opened.clear();
    controller.menuItemClicked(controller.menuItemHotspot());
    // None of the earlier clicks may have asked for a capture, so the total is exactly one.
    EXPECT_EQ(delegate.captures, 1);
    EXPECT_TRUE(delegate.opened.isEmpty());
    EXPECT_TRUE(session->questions().isEmpty()) << "the controller adds nothing to the session";
}

TEST_F(QuestionMenuControllerTest, WithoutADelegateOrAMatchingOutletNothingIsBuiltOrAsked)
{
    QAction stray;
    controller.menuItemClicked(&stray);
    controller.menuItemClicked(nullptr);
    EXPECT_TRUE(delegate.opened.isEmpty());
    EXPECT_EQ(delegate.captures, 0);

    // An entry whose outlet is disconnected no longer matches.
    QAction* shortAnswer = controller.menuItemShortAnswer();
    // The pointer was fetched first, because the outlet no longer gives it after this.
    controller.setMenuItemShortAnswer(nullptr);
    controller.menuItemClicked(shortAnswer);
    EXPECT_TRUE(delegate.opened.isEmpty());

    controller.setDelegate(nullptr);
    // One entry that builds a question and one that asks for a capture cover both ways to the
    // delegate.
    for (QAction* item : {controller.menuItemMultipleChoice(2), controller.menuItemHotspot()})
        controller.menuItemClicked(item);
    EXPECT_TRUE(delegate.opened.isEmpty());
    EXPECT_EQ(delegate.captures, 0);
}

TEST_F(QuestionMenuControllerTest, OnlyTwoToTenAnswersHaveEntries)
{
    EXPECT_FALSE(controller.menuItemMultipleChoice(1));
    EXPECT_FALSE(controller.menuItemMultipleSelect(11));
    QAction extra;
    // Setting an entry outside the range of 2 to 10 is ignored, and the getter still gives null
    // afterwards.
    controller.setMenuItemMultipleChoice(11, &extra);
    EXPECT_FALSE(controller.menuItemMultipleChoice(11));
}

} // namespace
