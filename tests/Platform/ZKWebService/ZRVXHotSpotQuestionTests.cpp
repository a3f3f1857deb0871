/*
 * Checks that correct hot-spot areas are turned from pixels into fractions of the picture, with no
 * result when no usable area is left.
 */
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKWebService/ZRVXHotSpotQuestion.h"

#include <gtest/gtest.h>

namespace {

TEST(ZRVXHotSpotQuestionTests, CorrectAreasBecomeFractionsOfThePicture)
{
    ZRHotSpotQuestion question;
    EXPECT_FALSE(ZRVXHotSpotQuestion::vocalisCorrectAnswerRectangles(question));

    ZRHotSpotRectangleShape unset;
    unset.setImageSize({800, 400});
    question.setGroups(
        {{2, {ZRHotSpotRectangleShape({80, 40, 160, 200}, {800, 400}), unset}},
         {2, {ZRHotSpotRectangleShape({400, 0, 400, 400}, {800, 400}), ZRHotSpotRectangleShape({1, 1, 1, 1}, {})}}});

    // On an 800 by 400 picture, 80, 40, 160, 200 becomes 0.1, 0.1, 0.2, 0.5. The unset shape and
    // the one without an image size are dropped, and both groups end up in one flat list.
    EXPECT_EQ(ZRVXHotSpotQuestion::vocalisCorrectAnswerRectangles(question),
              (QList<QRectF>{{0.1, 0.1, 0.2, 0.5}, {0.5, 0.0, 0.5, 1.0}}));

    // A shape without an area leaves nothing to convert, and the result is then empty rather than
    // a list of no rectangles.
    question.setGroups({{2, {unset}}});
    EXPECT_FALSE(ZRVXHotSpotQuestion::vocalisCorrectAnswerRectangles(question));
}

} // namespace
