/*
 * Drives the window in which a user types a question of their own, with a recording delegate in
 * the place of the strip. The tests choose a kind, type the texts and click, then check the
 * question handed to the delegate and the list of recent questions in the settings. The delegate
 * owns the window and drops it when told that there is no controller any more. Since insertion and
 * closing are awaited, the tests need the event loop.
 */
#include "Lectern/ZRCustomQuestionDelegate.h"
#include "Lectern/ZRCustomQuestionWindowController.h"
#include "SessionTestFixture.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKUI/ZRThemeButtonCell.h"
#include "support/WindowCheck.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// The strip's side of the window: it keeps the window and takes the inserted question.
class RecordingStrip final : public ZRCustomQuestionDelegate
{
public:
    void insertCustomQuestion(std::shared_ptr<ZRQuestion> question) override
    {
        inserted.push_back(std::move(question));
    }
    // Null means the window is finished, and the reset destroys it, so the caller must not use the
    // window after this call. A controller that is not null needs no action, as the fixture stores
    // the window itself.
    void setCustomQuestionWindowController(ZRCustomQuestionWindowController* controller) override
    {
        if (!controller)
            window.reset();
    }

    std::unique_ptr<ZRCustomQuestionWindowController> window;
    std::vector<std::shared_ptr<ZRQuestion>> inserted;
};

class CustomQuestionWindowTest : public SessionTestFixture
{
protected:
    CustomQuestionWindowTest()
    {
        strip.window = std::make_unique<ZRCustomQuestionWindowController>(settings);
        strip.window->setDelegate(&strip);
        strip.window->showWindow();
    }

    // Valid only while the strip holds a window. After a cancel the pointer is null and this must
    // not be called.
    ZRCustomQuestionWindowController& window() { return *strip.window; }
    // Selects by the item's data, not its position, so the order of the menu does not matter. An
    // unknown tag would give index -1 and clear the selection.
    void choose(int tag)
    {
        window().questionTypePopUpButton()->setCurrentIndex(window().questionTypePopUpButton()->findData(tag));
    }
    // Leaving the answers out empties the answer box, so text from an earlier case does not
    // linger.
    void type(const QString& question, const QString& answers = {})
    {
        window().questionTextView()->setPlainText(question);
        window().answerTextView()->setPlainText(answers);
    }
    bool insertEnabled() { return window().insertButton()->isEnabled(); }
    // Waits until the strip holds any question. A test that inserts twice has to clear the list in
    // between, or the second wait would end at once.
    void insert()
    {
        QTest::mouseClick(window().insertButton(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return !strip.inserted.empty(); }));
    }
    QList<ZRCustomQuestion> recent() { return settings.softwareSettings().customQuestions(); }

    RecordingStrip strip;
};

TEST_F(CustomQuestionWindowTest, InsertFollowsTheKindAndTheTexts)
{
    EXPECT_FALSE(insertEnabled());
    EXPECT_TRUE(window().cancelButton()->isPrimary() == false);
    checkShownWindow(window().window());

    struct Case {
        int tag;
        QString question;
        QString answers;
        bool enabled;
    };
    // The question must contain more than white space for each kind. Multiple choice also needs at
    // least one answer line that is not blank, while the other kinds can be inserted without
    // answers.
    const Case cases[] = {
        {ZRCustomQuestionWindowController::multipleChoice, QStringLiteral("Colour?"), QStringLiteral("Red"), true},
        {ZRCustomQuestionWindowController::multipleChoice, QStringLiteral("Colour?"), {}, false},
        {ZRCustomQuestionWindowController::multipleChoice, QStringLiteral("Colour?"), QStringLiteral(" \n\t\n"), false},
        {ZRCustomQuestionWindowController::multipleChoice, QStringLiteral("   "), QStringLiteral("Red"), false},
        {ZRCustomQuestionWindowController::shortAnswer, QStringLiteral("Why?"), {}, true},
        {ZRCustomQuestionWindowController::numericResponse, QStringLiteral("How many?"), {}, true},
        {ZRCustomQuestionWindowController::wordCloud, QStringLiteral("One word"), {}, true},
        {ZRCustomQuestionWindowController::wordCloud, QStringLiteral(" \n "), QStringLiteral("Red"), false},
    };
    // One window serves all rows, so the button must be worked out again after each change, going
    // from enabled to disabled and back.
    for (const Case& c : cases) {
        choose(c.tag);
        type(c.question, c.answers);
        EXPECT_EQ(insertEnabled(), c.enabled)
            << c.tag << ' ' << c.question.toStdString() << '|' << c.answers.toStdString();
        EXPECT_EQ(window().answerView()->isVisible(), c.tag == ZRCustomQuestionWindowController::multipleChoice);
    }
}

TEST_F(CustomQuestionWindowTest, MultipleChoiceKeepsAnswerLinesAsTypedAndAtMostTen)
{
    // The question loses the white space at both ends, but answer lines are kept as typed. The
    // text splits into "Red", an empty line, two spaces, "Blue" with its tab, and a final empty
    // line. Dropping the blank ones leaves two answers, the second still ending in the tab.
    const auto five = ZRCustomQuestionWindowController::buildMultipleChoiceQuestion(
        QStringLiteral("  Colour? \n"), QStringLiteral("Red\n\n  \nBlue\t\n"));
    ASSERT_TRUE(five);
    EXPECT_EQ(five->questionText(), QStringLiteral("Colour?"));
    ASSERT_EQ(five->answerCount(), 2);
    EXPECT_EQ(five->answers().at(0).text, QStringLiteral("Red"));
    EXPECT_EQ(five->answers().at(1).text, QStringLiteral("Blue\t"));

    // Of twelve lines the first ten are kept, so "Answer 11" and "Answer 12" are dropped and the
    // call still succeeds.
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QStringLiteral("Answer %1").arg(i);
    const auto ten =
        ZRCustomQuestionWindowController::buildMultipleChoiceQuestion(QStringLiteral("Q"), twelve.join(u'\n'));
    ASSERT_TRUE(ten);
    EXPECT_EQ(ten->answerCount(), 10);
    EXPECT_EQ(ten->answers().last().text, QStringLiteral("Answer 10"));

    // Nothing but blank lines gives no question at all, not a question without answers.
    EXPECT_FALSE(
        ZRCustomQuestionWindowController::buildMultipleChoiceQuestion(QStringLiteral("Q"), QStringLiteral(" \n\t")));
}

TEST_F(CustomQuestionWindowTest, WordCloudIgnoresTheAnswersAndGoesFirstInTheRecentList)
{
    type(QStringLiteral("<b>Old</b>"), QStringLiteral("Red"));
    insert();
    strip.inserted.clear();
    // Each insertion here gets a window of its own. Both windows work on the same settings, which
    // is how the recent list grows to two entries.
    strip.window = std::make_unique<ZRCustomQuestionWindowController>(settings);
    strip.window->setDelegate(&strip);
    strip.window->showWindow();

    choose(ZRCustomQuestionWindowController::wordCloud);
    type(QStringLiteral("  One word  "), QStringLiteral("left over"));
    insert();
    ASSERT_EQ(strip.inserted.size(), 1u);
    const auto* wordCloud = dynamic_cast<const ZRShortAnswerQuestion*>(strip.inserted.front().get());
    ASSERT_TRUE(wordCloud);
    EXPECT_TRUE(wordCloud->isWordCloud());
    EXPECT_EQ(wordCloud->questionText(), QStringLiteral("One word"));
    // The window is hidden after the insertion, but the strip must still hold it here for this
    // call to be valid.
    EXPECT_FALSE(window().window()->isVisible());

    // Loads the settings again, so the list checked below is the one that was saved and not just
    // the one in memory.
    ASSERT_TRUE(settings.loadSettings());
    const QList<ZRCustomQuestion> list = recent();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0), ZRCustomQuestion(ZRCustomQuestion::kWordCloudKind, QStringLiteral("One word")));
    // Typed text stays text.
    EXPECT_EQ(list.at(1).questionText(), QStringLiteral("<b>Old</b>"));
}

TEST_F(CustomQuestionWindowTest, ASixthQuestionDropsTheOldestAndDuplicatesStay)
{
    QList<ZRCustomQuestion> five;
    for (int i = 1; i <= 5; ++i)
        five << ZRCustomQuestion(ZRCustomQuestion::kShortAnswerKind, QStringLiteral("Question %1").arg(i));
    // The list runs from newest to oldest, so "Question 5" is the oldest entry. Inserting
    // "Question 1" again gives 1, 1, 2, 3, 4: the repeated text is not merged with the old entry,
    // and 5 falls off the end.
    settings.softwareSettings().setCustomQuestions(five);
    choose(ZRCustomQuestionWindowController::shortAnswer);
    type(QStringLiteral("Question 1"));
    insert();
    const QList<ZRCustomQuestion> list = recent();
    ASSERT_EQ(list.size(), 5);
    EXPECT_EQ(list.first().questionText(), QStringLiteral("Question 1"));
    EXPECT_EQ(list.at(1).questionText(), QStringLiteral("Question 1"));
    EXPECT_EQ(list.last().questionText(), QStringLiteral("Question 4"));
}

TEST_F(CustomQuestionWindowTest, CancelClosesTheWindowAndTheStripDropsIt)
{
    type(QStringLiteral("Colour?"), QStringLiteral("Red"));
    QTest::mouseClick(window().cancelButton(), Qt::LeftButton);
    // The strip drops the window only when it is told to, which may happen after the click has
    // returned, hence the wait. A cancelled question is neither inserted nor remembered.
    EXPECT_TRUE(waitFor([&] { return strip.window == nullptr; }));
    EXPECT_TRUE(strip.inserted.empty());
    EXPECT_TRUE(recent().isEmpty());
}

} // namespace
