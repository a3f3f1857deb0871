/*
 * Tests the editors and labels for the correct answers of numeric and short answer questions. The
 * controls are driven through their fields, mode buttons and direct calls to their end-of-edit
 * handlers, and a CorrectAnswerRecorder set as delegate collects what they report. In the other
 * direction, a question is set on a controller and the text it shows is compared. A question set
 * before view() is picked up by it, while one set later is followed by an explicit load or update
 * call. The last test puts both kinds of editor and label into one real window.
 */
#include "Correct Answers/ZRKeywordCorrectAnswerControlsViewController.h"
#include "Correct Answers/ZRKeywordCorrectAnswerViewController.h"
#include "Correct Answers/ZRNumericResponseCorrectAnswerControlsViewController.h"
#include "Correct Answers/ZRNumericResponseCorrectAnswerViewController.h"
#include "CorrectAnswerRecorder.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKUI/ZRLimitingValidator.h"
#include "support/WindowCheck.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <optional>

namespace {

using namespace Qt::StringLiterals;

// The method stays optional because a question may have no scoring method at all, which the tests
// treat as a separate case from the method none.
std::shared_ptr<ZRNumericResponseQuestion> numericQuestion(std::optional<ZRNumericScoringMethod> method,
                                                           double value = 0, double min = 0, double max = 0)
{
    auto question = std::make_shared<ZRNumericResponseQuestion>();
    question->setScoringMethod(method);
    question->setCorrectValue(value);
    question->setMinValue(min);
    question->setMaxValue(max);
    return question;
}

std::shared_ptr<ZRShortAnswerQuestion> keywordQuestion(const QStringList& keywords)
{
    auto question = std::make_shared<ZRShortAnswerQuestion>();
    question->setKeywords(keywords);
    return question;
}

// The three texts are put into the fields as they stand, whichever segment is chosen: 0 is value
// mode and 1 is range mode.
struct NumericEntry {
    const char* name;
    int segment;
    QString value;
    QString minimum;
    QString maximum;
    NumericReport report;
};

class NumericEntryTest : public ::testing::TestWithParam<NumericEntry>
{};

TEST_P(NumericEntryTest, EndedEditReportsTheAnswer)
{
    const NumericEntry& entry = GetParam();
    CorrectAnswerRecorder recorder;
    ZRNumericResponseCorrectAnswerControlsViewController controls;
    controls.setDelegate(&recorder);
    controls.view();
    controls.setSelectedSegment(entry.segment);
    // Filling the fields of both modes shows that the hidden ones are ignored: "Range" has 99 in
    // the value field and still reports 5 to 10, and "EmptyValue" has 1 and 2 in the range fields
    // and still reports no answer. setText() is not held back by the validator, so text such as
    // "1.2.3" gets as far as the parsing.
    controls.valueTextField()->setText(entry.value);
    controls.minTextField()->setText(entry.minimum);
    controls.maxTextField()->setText(entry.maximum);

    controls.controlTextDidEndEditing(entry.segment == 0 ? controls.valueTextField() : controls.maxTextField());

    // This has to be an assertion that ends the test, since first() must not be called on an empty
    // list.
    ASSERT_EQ(recorder.numeric.size(), 1);
    EXPECT_EQ(recorder.numeric.first(), entry.report);
}

// A report holds the lower and upper bound, whether the answer is missing, and a number that is 0
// for a single value, 1 for a range and 2 for no answer. A single value fills both bounds, so
// "12.5" gives {12.5, 12.5, false, 0}. Bounds typed as 10 and 5 are swapped to 5 and 10, and a
// range from 7 to 7 is reported as the single value 7. If either bound of a range is empty or
// unreadable, the whole answer counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Entries, NumericEntryTest,
    ::testing::Values(NumericEntry{"ExactValue", 0, u"12.5"_s, u""_s, u""_s, {12.5, 12.5, false, 0}},
                      NumericEntry{"NegativeValue", 0, u"-3"_s, u""_s, u""_s, {-3, -3, false, 0}},
                      NumericEntry{"EmptyValue", 0, u""_s, u"1"_s, u"2"_s, {0, 0, true, 2}},
                      NumericEntry{"ValueThatIsNoNumber", 0, u"1.2.3"_s, u""_s, u""_s, {0, 0, true, 2}},
                      NumericEntry{"Range", 1, u"99"_s, u"5"_s, u"10"_s, {5, 10, false, 1}},
                      NumericEntry{"RangeInWrongOrder", 1, u""_s, u"10"_s, u"5"_s, {5, 10, false, 1}},
                      NumericEntry{"RangeOfOneValue", 1, u""_s, u"7"_s, u"7"_s, {7, 7, false, 0}},
                      NumericEntry{"RangeWithoutMinimum", 1, u""_s, u""_s, u"5"_s, {0, 0, true, 2}},
                      NumericEntry{"RangeWithoutMaximum", 1, u""_s, u"5"_s, u""_s, {0, 0, true, 2}},
                      NumericEntry{"RangeWithUnreadableMinimum", 1, u""_s, u"-"_s, u"5"_s, {0, 0, true, 2}},
                      NumericEntry{"RangeWithUnreadableMaximum", 1, u""_s, u"3"_s, u"1.2.3"_s, {0, 0, true, 2}}),
    [](const ::testing::TestParamInfo<NumericEntry>& info) { return std::string(info.param.name); });

TEST(NumericEditorTests, SwitchingModeShowsOneViewAndReportsAtOnce)
{
    CorrectAnswerRecorder recorder;
    ZRNumericResponseCorrectAnswerControlsViewController controls;
    controls.setDelegate(&recorder);
    controls.view();
    controls.valueTextField()->setText(QStringLiteral("4"));
    // Finds a mode button by its visible title. The cast on the null return is needed because a
    // lambda without a stated return type must deduce the same type from both returns.
    const auto segment = [&controls](const QString& title) {
        for (auto* button : controls.findChildren<QPushButton*>()) {
            if (button->text() == title)
                return button;
        }
        return static_cast<QPushButton*>(nullptr);
    };
    // Stops here if the title is not found, as clicking a null widget would bring down the whole
    // test program.
    ASSERT_NE(segment(QStringLiteral("Range")), nullptr);

    QTest::mouseClick(segment(QStringLiteral("Range")), Qt::LeftButton);
    EXPECT_EQ(controls.selectedSegment(), 1);
    // The controls are not shown in a window, so isVisible() would be false for both views.
    // isHidden() tells which one was hidden explicitly.
    EXPECT_TRUE(controls.valueView()->isHidden());
    EXPECT_FALSE(controls.rangeView()->isHidden());
    QTest::mouseClick(segment(QStringLiteral("Value")), Qt::LeftButton);
    EXPECT_FALSE(controls.valueView()->isHidden());
    EXPECT_TRUE(controls.rangeView()->isHidden());
    // The mode is the same as after the last click, so this call must add no report: the list
    // below holds one entry for each of the two clicks.
    controls.segmentedControlChanged(&recorder);

    // Empty range fields are no correct answer; back in value mode the value counts again.
    EXPECT_EQ(recorder.numeric, (QList<NumericReport>{{0, 0, true, 2}, {4, 4, false, 0}}));
}

TEST(NumericEditorTests, ControlsLoadTheQuestionsAnswer)
{
    ZRNumericResponseCorrectAnswerControlsViewController controls;
    // The question is set first, so view() alone has to select the mode and fill the fields. The
    // value 1 passed here must not show up, because the method is range.
    controls.setNumericResponseQuestion(numericQuestion(ZRNumericScoringMethod::range, 1, 2.5, 8));
    controls.view();
    EXPECT_EQ(controls.selectedSegment(), 1);
    EXPECT_EQ(controls.minTextField()->text(), QStringLiteral("2.5"));
    EXPECT_EQ(controls.maxTextField()->text(), QStringLiteral("8"));
    EXPECT_TRUE(controls.valueTextField()->text().isEmpty());
    EXPECT_TRUE(controls.valueView()->isHidden());

    controls.setNumericResponseQuestion(numericQuestion(ZRNumericScoringMethod::exactValue, 0.125));
    // The view exists by now, so the new question is loaded by hand. Loading an exact value fills
    // the value field and leaves the range fields alone, which is why the minimum still reads 2.5
    // below.
    controls.loadCorrectAnswer();
    EXPECT_EQ(controls.selectedSegment(), 0);
    EXPECT_EQ(controls.valueTextField()->text(), QStringLiteral("0.125"));
    EXPECT_EQ(controls.minTextField()->text(), QStringLiteral("2.5"));
    EXPECT_TRUE(controls.rangeView()->isHidden());

    // No correct answer: value mode, the fields as they were.
    for (const auto& method : {std::optional(ZRNumericScoringMethod::none), std::optional<ZRNumericScoringMethod>()}) {
        // Starting each pass in range mode makes the check for segment 0 meaningful, as the load
        // itself must switch back. The question's value 9 must not replace the 0.125 left from the
        // previous load.
        controls.setSelectedSegment(1);
        controls.setNumericResponseQuestion(numericQuestion(method, 9));
        controls.loadCorrectAnswer();
        EXPECT_EQ(controls.selectedSegment(), 0);
        EXPECT_EQ(controls.valueTextField()->text(), QStringLiteral("0.125"));
        EXPECT_FALSE(controls.valueView()->isHidden());
    }
}

TEST(NumericEditorTests, FieldsShareOneDecimalLimitOfFourteenCharacters)
{
    ZRNumericResponseCorrectAnswerControlsViewController controls;
    controls.view();
    // The same validator object must sit on the three fields, so the pointers are compared and not
    // just the settings.
    const ZRLimitingValidator* formatter = controls.formatter();
    ASSERT_NE(formatter, nullptr);
    EXPECT_EQ(formatter->formatter().maxLength(), 14);
    EXPECT_EQ(formatter->formatter().type(), ZRLimitingFormatterType::decimalNumber);
    for (QLineEdit* field : {controls.valueTextField(), controls.minTextField(), controls.maxTextField()})
        EXPECT_EQ(field->validator(), formatter);

    // Typed keys pass through the validator one at a time, unlike setText(). The "a" is refused
    // and the keys after it still go in, so "-12a.5" leaves "-12.5".
    QTest::keyClicks(controls.valueTextField(), QStringLiteral("-12a.5"));
    EXPECT_EQ(controls.valueTextField()->text(), QStringLiteral("-12.5"));
    controls.valueTextField()->clear();
    // Fifteen digits are typed and the last one is refused, leaving fourteen.
    QTest::keyClicks(controls.valueTextField(), QStringLiteral("123456789012345"));
    EXPECT_EQ(controls.valueTextField()->text(), QStringLiteral("12345678901234"));
}

TEST(NumericEditorTests, EndingEditingReportsThePendingEditOnce)
{
    // Declared before the window so that it outlives the controls, which the window deletes as its
    // children while they still have the recorder as delegate.
    CorrectAnswerRecorder recorder;
    QWidget window;
    auto* controls = new ZRNumericResponseCorrectAnswerControlsViewController(&window);
    (new QVBoxLayout(&window))->addWidget(controls);
    controls->setDelegate(&recorder);
    window.show();
    // Without a pending edit, endEditing() must stay silent. A report here would hand over an
    // answer nobody typed.
    controls->endEditing();
    EXPECT_TRUE(recorder.numeric.isEmpty());
    controls->valueTextField()->setFocus();
    QTest::keyClicks(controls->valueTextField(), QStringLiteral("42"));

    // The first call reports 42 and takes the focus away from the field. The second finds nothing
    // pending, so the list must still hold a single entry.
    controls->endEditing();
    controls->endEditing();

    EXPECT_EQ(recorder.numeric, (QList<NumericReport>{{42, 42, false, 0}}));
    EXPECT_FALSE(controls->valueTextField()->hasFocus());
}

TEST(NumericEditorTests, LabelShowsValueRangeOrNothing)
{
    ZRNumericResponseCorrectAnswerViewController label;
    label.view();
    EXPECT_TRUE(label.correctAnswerLabel()->text().isEmpty());

    // The order matters: the cases that expect an empty text come after two that fill the label,
    // so text left over from the range would be noticed. The value 3 in a question without a
    // scoring method must not be shown, and a null question must be accepted.
    const struct {
        std::shared_ptr<ZRNumericResponseQuestion> question;
        QString text;
    } cases[] = {
        {numericQuestion(ZRNumericScoringMethod::exactValue, 12.5), QStringLiteral("Correct Value: 12.5")},
        {numericQuestion(ZRNumericScoringMethod::range, 0, -1, 2.25), QStringLiteral("Correct Range: -1 - 2.25")},
        {numericQuestion(ZRNumericScoringMethod::none, 3), QString()},
        {numericQuestion(std::nullopt, 3), QString()},
        {nullptr, QString()},
    };
    for (const auto& entry : cases) {
        label.setQuestion(entry.question);
        // The label is refreshed explicitly after the question changes, so the test does not
        // depend on setQuestion() doing it.
        label.updateCorrectAnswerLabel();
        EXPECT_EQ(label.correctAnswerLabel()->text(), entry.text);
    }
}

struct KeywordEntry {
    const char* name;
    QString text;
    QStringList keywords;
};

class KeywordEntryTest : public ::testing::TestWithParam<KeywordEntry>
{};

TEST_P(KeywordEntryTest, EndedEditReportsEveryKeyword)
{
    const KeywordEntry& entry = GetParam();
    CorrectAnswerRecorder recorder;
    ZRKeywordCorrectAnswerControlsViewController controls;
    controls.setDelegate(&recorder);
    controls.view();
    controls.keywordTextField()->setText(entry.text);

    // The sender may be null, because the keywords are taken from the controller's own field.
    controls.controlTextDidEndEditing(nullptr);

    // Comparing the whole list also checks that there was exactly one report. For blank text that
    // is one report with an empty keyword list, not the absence of a report.
    EXPECT_EQ(recorder.keywords, QList<QStringList>{entry.keywords});
}

// The text is split at semicolons, each piece is trimmed of spaces and tabs, and empty pieces are
// dropped: ";cat;;" gives just "cat". Spaces inside a piece stay, so "black cat" is one keyword.
// Spellings that differ in case are kept as separate keywords.
INSTANTIATE_TEST_SUITE_P(
    Entries, KeywordEntryTest,
    ::testing::Values(KeywordEntry{"One", u"cat"_s, {u"cat"_s}},
                      KeywordEntry{"Two", u"cat;dog"_s, {u"cat"_s, u"dog"_s}},
                      KeywordEntry{"BlanksAroundEach", u" \tcat ; dog\t"_s, {u"cat"_s, u"dog"_s}},
                      KeywordEntry{"LetterCaseKept", u"Cat;CAT;cat"_s, {u"Cat"_s, u"CAT"_s, u"cat"_s}},
                      KeywordEntry{"InnerSpacesKept", u"black cat"_s, {u"black cat"_s}},
                      KeywordEntry{"EmptyPiecesLeftOut", u";cat;;"_s, {u"cat"_s}},
                      KeywordEntry{"OnlySpaces", u"   "_s, {}}, KeywordEntry{"Empty", u""_s, {}}),
    [](const ::testing::TestParamInfo<KeywordEntry>& info) { return std::string(info.param.name); });

TEST(KeywordEditorTests, FieldShowsEveryKeywordAndAnUnchangedEditKeepsThem)
{
    CorrectAnswerRecorder recorder;
    ZRKeywordCorrectAnswerControlsViewController controls;
    controls.setDelegate(&recorder);
    controls.setShortAnswerQuestion(keywordQuestion({u"cat"_s, u"dog"_s}));
    controls.view();
    EXPECT_EQ(controls.keywordTextField()->text(), QStringLiteral("cat;dog"));

    // Reading back the unedited "cat;dog" must give the same two keywords, so leaving the field
    // without a change does not alter the question's answer.
    controls.controlTextDidEndEditing(controls.keywordTextField());
    EXPECT_EQ(recorder.keywords, (QList<QStringList>{{u"cat"_s, u"dog"_s}}));

    controls.setShortAnswerQuestion(keywordQuestion({}));
    controls.loadKeyword();
    EXPECT_TRUE(controls.keywordTextField()->text().isEmpty());
    // The field was already empty, so text is put in first to prove that loading a null question
    // really clears it.
    controls.keywordTextField()->setText(QStringLiteral("left over"));
    controls.setShortAnswerQuestion(nullptr);
    controls.loadKeyword();
    EXPECT_TRUE(controls.keywordTextField()->text().isEmpty());
}

TEST(KeywordEditorTests, EndingEditingReportsThePendingEdit)
{
    CorrectAnswerRecorder recorder;
    QWidget window;
    auto* controls = new ZRKeywordCorrectAnswerControlsViewController(&window);
    (new QVBoxLayout(&window))->addWidget(controls);
    controls->setDelegate(&recorder);
    window.show();
    // Nothing typed, nothing to report.
    controls->endEditing();
    EXPECT_TRUE(recorder.keywords.isEmpty());

    controls->keywordTextField()->setFocus();
    // The blank after the semicolon is typed on purpose and must be missing from the reported
    // "Lyon".
    QTest::keyClicks(controls->keywordTextField(), QStringLiteral("Paris; Lyon"));
    controls->endEditing();

    EXPECT_EQ(recorder.keywords, (QList<QStringList>{{u"Paris"_s, u"Lyon"_s}}));
}

TEST(KeywordEditorTests, LabelJoinsTheKeywords)
{
    ZRKeywordCorrectAnswerViewController label;
    label.setQuestion(keywordQuestion({u"cat"_s, u"dog"_s}));
    label.view();
    EXPECT_EQ(label.correctKeywordLabel()->text(), QStringLiteral("Correct Keyword(s): cat;dog"));
    // Keywords are free text. With QLabel's automatic format, a keyword that looks like markup
    // would be rendered instead of shown as written.
    EXPECT_EQ(label.correctKeywordLabel()->textFormat(), Qt::PlainText);

    // With no keywords the heading disappears as well, so the label is empty and does not read
    // "Correct Keyword(s): " with nothing after it.
    label.setQuestion(keywordQuestion({}));
    label.updateCorrectKeywordLabel();
    EXPECT_TRUE(label.correctKeywordLabel()->text().isEmpty());
    label.setQuestion(nullptr);
    label.updateCorrectKeywordLabel();
    EXPECT_TRUE(label.correctKeywordLabel()->text().isEmpty());
}

TEST(CorrectAnswerEditorWindowTests, EditorsAreReadableOnScreen)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Correct answer editors"));
    auto* layout = new QVBoxLayout(&window);
    // Two numeric editors are needed because one shows either the range or the value fields, and
    // both layouts should appear in the window.
    auto* numeric = new ZRNumericResponseCorrectAnswerControlsViewController(&window);
    numeric->setNumericResponseQuestion(numericQuestion(ZRNumericScoringMethod::range, 0, 10, 20));
    auto* value = new ZRNumericResponseCorrectAnswerControlsViewController(&window);
    value->setNumericResponseQuestion(numericQuestion(ZRNumericScoringMethod::exactValue, 3.75));
    auto* keyword = new ZRKeywordCorrectAnswerControlsViewController(&window);
    keyword->setShortAnswerQuestion(keywordQuestion({u"cat"_s, u"dog"_s}));
    auto* numericLabel = new ZRNumericResponseCorrectAnswerViewController(&window);
    numericLabel->setQuestion(numericQuestion(ZRNumericScoringMethod::range, 0, 10, 20));
    auto* keywordLabel = new ZRKeywordCorrectAnswerViewController(&window);
    keywordLabel->setQuestion(keywordQuestion({u"cat"_s, u"dog"_s}));
    // The list type is spelled out because the pointers have different classes, from which a plain
    // braced list could not deduce a common type.
    for (QWidget* widget : std::initializer_list<QWidget*>{numeric, value, keyword, numericLabel, keywordLabel})
        layout->addWidget(widget);
    window.show();
    // The window has to be on screen before it is checked, and a failed wait ends the test here.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    checkShownWindow(&window);
}

} // namespace
