/*
 * Covers the views that show a correct answer and the controls that edit one. The multiple choice
 * overlay turns bar rectangles in picture coordinates into clickable areas scaled to the layer.
 * The answer container picks a view that suits its question, and the control container swaps in an
 * editor for each segue and passes the editor's reports on to its own delegate. A
 * CorrectAnswerRecorder takes the delegate's place, so the tests compare what it collected.
 * Questions are set before the reload or segue that reads them.
 */
#include "Correct Answers/ZRCorrectAnswerContainerViewController.h"
#include "Correct Answers/ZRCorrectAnswerControlContainerViewController.h"
#include "Correct Answers/ZRHotspotCorrectAnswerControlsViewController.h"
#include "Correct Answers/ZRKeywordCorrectAnswerControlsViewController.h"
#include "Correct Answers/ZRKeywordCorrectAnswerViewController.h"
#include "Correct Answers/ZRMultipleChoiceCorrectAnswerViewController.h"
#include "Correct Answers/ZRNumericResponseCorrectAnswerControlsViewController.h"
#include "Correct Answers/ZRNumericResponseCorrectAnswerViewController.h"
#include "CorrectAnswerRecorder.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKUI/ZRClickableView.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

using namespace Qt::StringLiterals;

// Tests isHidden() rather than isVisible(), because a child of a layer that is not on screen is
// never visible though it may not be hidden. This way areas are found without showing the overlay.
QList<ZRClickableView*> shownAreas(const QWidget& layer)
{
    QList<ZRClickableView*> areas;
    for (auto* area : layer.findChildren<ZRClickableView*>(Qt::FindDirectChildrenOnly)) {
        if (!area->isHidden())
            areas.append(area);
    }
    return areas;
}

// Does the same for a container's direct children of type T. With T as QWidget it finds children
// of whatever kind, so a size of 1 also proves that no earlier view is left beside the new one.
template <class T>
QList<T*> shown(const QWidget* container)
{
    QList<T*> found;
    for (auto* child : container->findChildren<T*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden())
            found.append(child);
    }
    return found;
}

struct LayerCase {
    const char* name;
    QSize layer;
    // x and width of the two areas; each covers the layer's full height.
    QList<QRect> areas;
};

class AnswerAreaTest : public ::testing::TestWithParam<LayerCase>
{};

TEST_P(AnswerAreaTest, AreasFollowTheShownPicture)
{
    // Declared before the overlay and therefore destroyed after it, so the delegate outlives the
    // view that reports to it.
    CorrectAnswerRecorder recorder;
    ZRMultipleChoiceCorrectAnswerViewController overlay;
    overlay.setDelegate(&recorder);
    overlay.resize(GetParam().layer);
    overlay.view();
    // The bars are in the coordinates of the full picture, 1592 x 972. An area is its bar widened
    // by 30 on each side and then scaled: at half size the first gives (100 - 30) / 2 = 35 and
    // (200 + 60) / 2 = 130. The bars' different tops and heights have no effect on the areas.
    overlay.setAnswerLocations({QRectF(100, 300, 200, 500), QRectF(400, 100, 200, 700)});
    overlay.layoutAnswerOverlays();

    const QList<ZRClickableView*> areas = shownAreas(overlay);
    ASSERT_EQ(areas.size(), 2);
    for (int index = 0; index < 2; ++index) {
        EXPECT_EQ(areas.at(index)->geometry(), GetParam().areas.at(index)) << index;
        EXPECT_EQ(areas.at(index)->clickIndex(), index);
        // alphaF() returns a float in Qt 6, so the expected value is a float as well; the double
        // 0.6 would not compare equal.
        EXPECT_EQ(areas.at(index)->highlightColor().alphaF(), 0.6F);
    }
    // Clicked in reverse, so the recorded {1, 0} proves that an area reports its own index and not
    // the order of the clicks.
    QTest::mouseClick(areas.at(1), Qt::LeftButton);
    QTest::mouseClick(areas.at(0), Qt::LeftButton);
    EXPECT_EQ(recorder.clickedAnswers, (QList<int>{1, 0}));
}

// The scale is the smaller of the two ratios and at most 1. For 1200 x 486 the height decides:
// scale 0.5, a picture 796 wide, and (1200 - 796) / 2 = 202, so the first area starts at 202 + 35
// = 237. For 2000 x 1200 the margin is (2000 - 1592) / 2 = 204, which gives 204 + 70 = 274.
INSTANTIATE_TEST_SUITE_P(
    Layers, AnswerAreaTest,
    ::testing::Values(
        // Half the picture's size: bars (100, 200) and (400, 200) give areas at 35 and 185, 130 wide.
        LayerCase{"HalfSize", {796, 486}, {{35, 0, 130, 486}, {185, 0, 130, 486}}},
        // Wider than the picture: the picture is centred, 202 points in from the left.
        LayerCase{"WiderLayer", {1200, 486}, {{237, 0, 130, 486}, {387, 0, 130, 486}}},
        // Taller: scale 1, full width, full height still covered.
        LayerCase{"FullSizeTaller", {1592, 1200}, {{70, 0, 260, 1200}, {370, 0, 260, 1200}}},
        // Larger both ways: the picture is not scaled up.
        LayerCase{"LargerThanThePicture", {2000, 1200}, {{274, 0, 260, 1200}, {574, 0, 260, 1200}}}),
    [](const ::testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

TEST(MultipleChoiceOverlayTests, NewPictureReplacesAreasAndNoneLeavesNone)
{
    ZRMultipleChoiceCorrectAnswerViewController overlay;
    overlay.resize(796, 486);
    overlay.setAnswerLocations({QRectF(100, 0, 200, 10), QRectF(400, 0, 200, 10), QRectF(700, 0, 200, 10)});
    overlay.layoutAnswerOverlays();
    EXPECT_EQ(shownAreas(overlay).size(), 3);
    // Each layout replaces the earlier areas: three become one, and an empty list leaves none.
    overlay.setAnswerLocations({QRectF(100, 0, 200, 10)});
    overlay.layoutAnswerOverlays();
    EXPECT_EQ(shownAreas(overlay).size(), 1);
    overlay.setAnswerLocations({});
    overlay.layoutAnswerOverlays();
    EXPECT_TRUE(shownAreas(overlay).isEmpty());
}

TEST(MultipleChoiceOverlayTests, ResizedLayerMovesTheAreas)
{
    ZRMultipleChoiceCorrectAnswerViewController overlay;
    overlay.resize(1592, 972);
    // Shown first because Qt holds back the resize event of a hidden widget until it is shown.
    overlay.show();
    overlay.setAnswerLocations({QRectF(100, 0, 200, 10)});
    overlay.layoutAnswerOverlays();
    // No call to layoutAnswerOverlays() follows; the resize alone must move the area from the
    // full-size position 70 to 35.
    overlay.resize(796, 486);
    ASSERT_EQ(shownAreas(overlay).size(), 1);
    EXPECT_EQ(shownAreas(overlay).first()->geometry(), QRect(35, 0, 130, 486));
}

TEST(MultipleChoiceOverlayTests, ClickAfterTheChartViewHasGoneDoesNothing)
{
    ZRMultipleChoiceCorrectAnswerViewController overlay;
    auto recorder = std::make_unique<CorrectAnswerRecorder>();
    overlay.setDelegate(recorder.get());
    overlay.resize(796, 486);
    overlay.setAnswerLocations({QRectF(100, 0, 200, 10)});
    overlay.layoutAnswerOverlays();
    // Destroys the delegate while the overlay is still alive. The overlay's delegate must then
    // read as null and not point at the deleted recorder.
    recorder.reset();
    EXPECT_EQ(overlay.delegate(), nullptr);
    // Nothing is left to record the click, so the check is that it returns without reaching the
    // deleted delegate.
    QTest::mouseClick(shownAreas(overlay).first(), Qt::LeftButton);
}

TEST(CorrectAnswerContainerTests, ShowsTheStoredAnswerOfNumericAndShortAnswerQuestionsOnly)
{
    auto numeric = std::make_shared<ZRNumericResponseQuestion>();
    numeric->setScoringMethod(ZRNumericScoringMethod::exactValue);
    numeric->setCorrectValue(7);
    auto keywords = std::make_shared<ZRShortAnswerQuestion>();
    keywords->setKeywords({u"cat"_s, u"dog"_s});
    auto wordCloud = std::make_shared<ZRShortAnswerQuestion>();
    wordCloud->setIsWordCloud(true);
    wordCloud->setKeywords({u"sun"_s});
    auto trueFalse = std::make_shared<ZRMultipleChoiceQuestion>();
    trueFalse->setIsTrueFalse(true);
    auto multipleSelect = std::make_shared<ZRMultipleChoiceQuestion>();
    multipleSelect->setResponseLimit(2);

    ZRCorrectAnswerContainerViewController container;
    // Set before view(), so the first answer view must come up without a call to
    // reloadCorrectAnswerView().
    container.setQuestion(numeric);
    container.view();
    ASSERT_EQ(shown<ZRNumericResponseCorrectAnswerViewController>(container.containerView()).size(), 1);
    EXPECT_EQ(shown<ZRNumericResponseCorrectAnswerViewController>(container.containerView())
                  .first()
                  ->correctAnswerLabel()
                  ->text(),
              QStringLiteral("Correct Value: 7"));

    // The cases run in order on one container, so each starts with the previous view in place. An
    // empty label means that no child may be left: true/false, multiple select and no question
    // must each clear what came before, and the closing numeric case shows that a view can return
    // after that.
    const struct {
        std::shared_ptr<ZRQuestion> question;
        QString label;
    } cases[] = {{keywords, QStringLiteral("Correct Keyword(s): cat;dog")},
                 {wordCloud, QStringLiteral("Correct Keyword(s): sun")},
                 {trueFalse, QString()},
                 {multipleSelect, QString()},
                 {nullptr, QString()},
                 {numeric, QStringLiteral("Correct Value: 7")}};
    for (const auto& entry : cases) {
        container.setQuestion(entry.question);
        container.reloadCorrectAnswerView();
        QList<QWidget*> children = shown<QWidget>(container.containerView());
        if (entry.label.isEmpty()) {
            EXPECT_TRUE(children.isEmpty());
            continue;
        }
        ASSERT_EQ(children.size(), 1);
        // Looks for any QLabel, since numeric and keyword answers come in views of different
        // classes.
        EXPECT_EQ(children.first()->findChild<QLabel*>()->text(), entry.label);
    }
}

TEST(ControlContainerTests, EachSegueShowsFreshControlsLoadedWithTheirQuestion)
{
    CorrectAnswerRecorder recorder;
    ZRCorrectAnswerControlContainerViewController container;
    container.setDelegate(&recorder);
    container.view();

    auto first = std::make_shared<ZRNumericResponseQuestion>();
    first->setScoringMethod(ZRNumericScoringMethod::exactValue);
    first->setCorrectValue(3);
    // The question has to be in place before the segue, which loads it into the new controls.
    container.setNumericResponseQuestion(first);
    container.performSegue(QStringLiteral("showNumericResponseCorrectAnswerControls"));
    // A QPointer turns null when its widget is deleted, which lets the end of this test see that
    // the old controls are gone.
    QPointer<ZRNumericResponseCorrectAnswerControlsViewController> numeric =
        container.numericResponseCorrectAnswerControlsViewController();
    ASSERT_TRUE(numeric);
    EXPECT_EQ(numeric->numericResponseQuestion(), first);
    EXPECT_EQ(numeric->valueTextField()->text(), QStringLiteral("3"));
    // The container gives its question up once the controls have it, so a later segue cannot load
    // it again by accident.
    EXPECT_EQ(container.numericResponseQuestion(), nullptr);

    auto keywords = std::make_shared<ZRShortAnswerQuestion>();
    keywords->setKeywords({u"cat"_s, u"dog"_s});
    container.setShortAnswerQuestion(keywords);
    container.performSegue(QStringLiteral("showKeywordCorrectAnswerControls"));
    ASSERT_TRUE(container.keywordCorrectAnswerControlsViewController());
    EXPECT_EQ(container.keywordCorrectAnswerControlsViewController()->keywordTextField()->text(),
              QStringLiteral("cat;dog"));
    // The keyword controls are the only child shown, so the numeric ones no longer count even if
    // their deletion is still pending.
    EXPECT_EQ(shown<QWidget>(container.containerView()),
              QList<QWidget*>{container.keywordCorrectAnswerControlsViewController()});

    auto second = std::make_shared<ZRNumericResponseQuestion>();
    second->setScoringMethod(ZRNumericScoringMethod::range);
    second->setMinValue(1);
    second->setMaxValue(2);
    container.setNumericResponseQuestion(second);
    container.performSegue(QStringLiteral("showNumericResponseCorrectAnswerControls"));
    ASSERT_TRUE(container.numericResponseCorrectAnswerControlsViewController());
    // The same segue a second time makes new controls instead of reusing the first ones.
    EXPECT_NE(container.numericResponseCorrectAnswerControlsViewController(), numeric.data());
    // Segment 1 stands for the range method, taken from the second question; the first one used an
    // exact value.
    EXPECT_EQ(container.numericResponseCorrectAnswerControlsViewController()->selectedSegment(), 1);
    EXPECT_EQ(container.numericResponseCorrectAnswerControlsViewController()->minTextField()->text(),
              QStringLiteral("1"));
    // No event loop runs in this test, so pending deleteLater() calls are carried out here.
    // Without this the check on the old pointer could come too early.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(numeric);
    EXPECT_EQ(shown<QWidget>(container.containerView()).size(), 1);
}

TEST(ControlContainerTests, ControlsReportThroughTheContainerUnchanged)
{
    CorrectAnswerRecorder recorder;
    ZRCorrectAnswerControlContainerViewController container;
    container.setDelegate(&recorder);
    container.view();

    container.performSegue(QStringLiteral("showHotspotCorrectAnswerControls"));
    ASSERT_TRUE(container.hotspotCorrectAnswerControlsViewController());
    QTest::mouseClick(container.hotspotCorrectAnswerControlsViewController()->addHotspotButton(), Qt::LeftButton);
    QTest::mouseClick(container.hotspotCorrectAnswerControlsViewController()->clearButton(), Qt::LeftButton);
    EXPECT_EQ(recorder.addedHotSpots, 1);
    EXPECT_EQ(recorder.clearedHotSpots, 1);

    container.performSegue(QStringLiteral("showNumericResponseCorrectAnswerControls"));
    auto* numeric = container.numericResponseCorrectAnswerControlsViewController();
    ASSERT_NE(numeric, nullptr);
    // An exact value is reported as a range with equal ends, so "2.5" arrives as minimum 2.5 and
    // maximum 2.5, with method 0.
    numeric->valueTextField()->setText(QStringLiteral("2.5"));
    numeric->reportCorrectAnswer();
    EXPECT_EQ(recorder.numeric, (QList<NumericReport>{{2.5, 2.5, false, 0}}));

    container.performSegue(QStringLiteral("showKeywordCorrectAnswerControls"));
    auto* keyword = container.keywordCorrectAnswerControlsViewController();
    ASSERT_NE(keyword, nullptr);
    keyword->keywordTextField()->setText(QStringLiteral("a;b"));
    keyword->reportKeywords();
    // The field's text is split at the semicolon and arrives as one report with two keywords, not
    // as two reports.
    EXPECT_EQ(recorder.keywords, (QList<QStringList>{{u"a"_s, u"b"_s}}));

    // An unknown segue shows nothing new.
    container.performSegue(QStringLiteral("noSuchSegue"));
    // The keyword controls also stay in place; an unknown name does not clear the container.
    EXPECT_EQ(shown<QWidget>(container.containerView()), QList<QWidget*>{keyword});
}

} // namespace
