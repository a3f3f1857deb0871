/*
 * Compares the macro records that the ZRPowerPointMacros functions build with records written out
 * by hand. A record is a name plus a list of string parameters, so the interest lies in how
 * numbers, flags, identifiers, lists and free text turn into strings, and in what order. The main
 * table feeds one parameterized test, a row for each call. Two smaller tests pin the chart codes
 * and the identifier form that many of those rows rely on. The tests only compare values and run
 * no macro.
 */
#include "PowerPoint Setup/ZRPowerPointActions.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "ZKDataObjects/ZRStringFunctions.h"

#include <gtest/gtest.h>

// Readable failures: gtest finds this next to the record.
void PrintTo(const ZRPowerPointMacro& macro, std::ostream* out)
{
    *out << macro.name.toStdString() << " [" << macro.parameters.join(QStringLiteral("] [")).toStdString() << "]";
}

namespace {

using Macros = ZRPowerPointMacros;

// The same identifier in two forms. Rows pass in the hyphenated lower-case one and expect the 32
// upper-case digits, so a function that forwards its argument unchanged fails.
const QString kGuid = QStringLiteral("0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d");
const QString kId = QStringLiteral("0A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D");

// One row of the table. The name becomes the suffix of the gtest name, so it must be unique in the
// table and hold only letters, digits and underscores. gtest evaluates the rows while it registers
// tests, so the macro function has already run when a test body starts; a crash inside it stops
// the whole program instead of failing one test.
struct MacroCase {
    const char* name;
    ZRPowerPointMacro built;
    // Literal strings, except where a parameter passes through powerPointEncodedString. Those rows
    // prove which parameters are encoded and what text goes into the encoding, but not what the
    // encoding yields.
    ZRPowerPointMacro expected;
};

class ZRPowerPointMacrosTests : public ::testing::TestWithParam<MacroCase>
{};

TEST_P(ZRPowerPointMacrosTests, NameAndParametersInTheirForms)
{
    // A mismatch prints both records with each parameter in brackets, such as SetPaths [/R/a b|c]
    // [/H], which keeps spaces and empty parameters visible. An empty list and a list with one
    // empty string both print as [], so a failure between those two shows identical text.
    EXPECT_EQ(GetParam().built, GetParam().expected);
}

// Shortens the rows. An empty literal gives an empty string that compares equal to a default
// QString, which the UpdateResultSlideChart row relies on when it passes one and expects the
// other.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Forms differ by macro, so copy none blindly. SetUseSocket, AdvanceSlide and AddSlide write flags
// as true or false; UpdateQuestionXML, AddChart, AddResponsesOnly and AddJoinInfoSlide write 1 or
// 0. Lists collapse into one parameter: answers join with a newline and table columns with |##|
// before encoding, deleted identifiers join with |, and {false, true, false, false} becomes 0100.
// Paths and titles such as Top stay unencoded, while XML is encoded. The colour type RAINBOW falls
// back to SCHEME. AddJoinInfoSlide puts the last three of its eleven strings after the flags and
// options, giving 19 parameters.
INSTANTIATE_TEST_SUITE_P(
    Vocabulary, ZRPowerPointMacrosTests,
    ::testing::Values(
        MacroCase{"SetUseSocket", Macros::setUseSocket(true, 52820), {s("SetUseSocket"), {s("true"), s("52820")}}},
        MacroCase{"SetUseSocketOff", Macros::setUseSocket(false, -1), {s("SetUseSocket"), {s("false"), s("-1")}}},
        MacroCase{
            "SetPathsUnencoded", Macros::setPaths(s("/R/a b|c"), s("/H")), {s("SetPaths"), {s("/R/a b|c"), s("/H")}}},
        MacroCase{"SetShapeDescriptionText",
                  Macros::setShapeDescriptionText(),
                  {s("SetShapeDescriptionText"),
                   {s("Answer Text"), s("Correct Answer Indicator"), s("Countdown Timer"), s("Question Text"),
                    s("Results Chart"), s("Previous Responses"), s("Next Responses"), s("Rank"), s("Responses")}}},
        MacroCase{"SetPresentationInfo",
                  Macros::setPresentationInfo(s("1.0.0 (7)")),
                  {s("SetPresentationInfo"), {s("8"), s("1.0.0 (7)"), s("Corvina for PowerPoint")}}},
        MacroCase{
            "SendThemeColors", Macros::sendThemeColors(kActionInitialize), {s("SendThemeColors"), {s("Initialize")}}},
        MacroCase{"SendCurrentSlideInfo",
                  Macros::sendCurrentSlideInfo(kActionStartSlideShow),
                  {s("SendCurrentSlideInfo"), {s("StartSlideShow")}}},
        MacroCase{"SendSelectedSlides", Macros::sendSelectedSlides(), {s("SendSelectedSlides"), {}}},
        MacroCase{"GetPresentationInfo",
                  Macros::getPresentationInfo(kActionToolbarRefresh),
                  {s("GetPresentationInfo"), {s("ZRToolbarRefresh")}}},
        MacroCase{"RefreshSlides", Macros::refreshSlides(s("anything")), {s("RefreshSlides"), {s("anything")}}},
        MacroCase{"GoToSlide", Macros::goToSlide(3), {s("GoToSlide"), {s("3")}}},
        MacroCase{"AdvanceSlide", Macros::advanceSlide(false, true), {s("AdvanceSlide"), {s("false"), s("true")}}},
        MacroCase{"UpdateResultsIndex", Macros::updateResultsIndex(kGuid, 0), {s("UpdateResultsIndex"), {kId, s("0")}}},
        MacroCase{"AddSlide",
                  Macros::addSlide(ZRSlideType::multiChoiceSlide, kGuid, s("Best \"colour\"?"),
                                   {s("Red"), s("Blue|Green")}, s("<q a=\"1\"/>"), true, 2),
                  {s("AddSlide"),
                   {s("MultiChoiceSlide"), kId, powerPointEncodedString(s("Best \"colour\"?")),
                    powerPointEncodedString(s("Red\nBlue|Green")), powerPointEncodedString(s("<q a=\"1\"/>")),
                    s("true"), s("2")}}},
        MacroCase{
            "UpdateQuestionXMLColourFallsBackToScheme",
            Macros::updateQuestionXML(kGuid, s("<x/>"), 3, true, s("T"), ZRSlideType::hotSpot, s("RAINBOW"), s("1,2")),
            {s("UpdateQuestionXML"),
             {kId, powerPointEncodedString(s("<x/>")), s("3"), s("1"), s("T"), s("HotSpot"), s("SCHEME"), s("1,2")}}},
        MacroCase{"AddCorrectAnswerIndicatorDigits",
                  Macros::addCorrectAnswerIndicatorToSlide(kGuid, 5, {false, true, false, false}),
                  {s("AddCorrectAnswerIndicatorToSlide"), {kId, s("5"), s("0100")}}},
        MacroCase{"AddCountdownTimer",
                  Macros::addCountdownTimer(kGuid, 30),
                  {s("AddCountdownTimer"), {kId, s("0"), s("30")}}},
        MacroCase{"AddChartCodes",
                  Macros::addChart(kGuid, s("MULTIPLE_CHOICE"), s("/c.png"), ZRResultsChartType::doughnut, 0, false,
                                   s("DEFINED"), s("255"), s("F")),
                  {s("AddChart"),
                   {kId, s("MULTIPLE_CHOICE"), s("/c.png"), s("5"), s("0"), s("0"), s("DEFINED"), s("255"), s("F")}}},
        MacroCase{"AddResponsesOnly",
                  Macros::addResponsesOnly(kGuid, s("/r.png"), 1, true, s("CORRECTONLY"), QString()),
                  {s("AddResponsesOnly"), {kId, s("/r.png"), s("9"), s("1"), s("1"), s("CORRECTONLY"), QString()}}},
        MacroCase{"UpdateSlideTable",
                  Macros::updateSlideTable(kGuid, {s("1"), s("2")}, {s("cat"), s("dog")}, QString(), -1, -1, QString(),
                                           -1, -1),
                  {s("UpdateSlideTable"),
                   {kId, powerPointEncodedString(s("1|##|2")), powerPointEncodedString(s("cat|##|dog")), QString(),
                    s("-1"), s("-1"), QString(), s("-1"), s("-1")}}},
        MacroCase{"DeleteResultSlides",
                  Macros::deleteResultSlides({kGuid, s("ab-cd")}),
                  {s("DeleteResultSlides"), {kId + s("|ABCD")}}},
        MacroCase{
            "UpdateResultSlideChart",
            Macros::updateResultSlideChart(kGuid, ZRResultsChartType::horizontal, s("/i.png"), 2, s("SCHEME"), s("")),
            {s("UpdateResultSlideChart"), {kId, s("1"), s("/i.png"), s("0"), s("2"), s("SCHEME"), QString()}}},
        MacroCase{"TeamLeaderSlide",
                  Macros::addUpdateLeaderSlide(Macros::LeaderSlideKind::teamLeader, ZRSlideType::velaTeamMVPSlide,
                                               kGuid, s("Top"), s("<x/>"), s("/a.png|$|/b.png"), 5, 2,
                                               s("{\"pageSize\":5}")),
                  {s("AddUpdateTeamLeaderSlide"),
                   {s("VelaTeamMVPSlide"), kId, s("Top"), powerPointEncodedString(s("<x/>")), s("/a.png|$|/b.png"),
                    s("5"), s("2"), s("{\"pageSize\":5}")}}},
        MacroCase{"RefreshParticipantLeaderSlide",
                  Macros::refreshLeaderSlide(Macros::LeaderSlideKind::participantLeader,
                                             ZRSlideType::velaParticipantLeaderboardSlide, kGuid, s("Top"), s("<x/>"),
                                             s("[{\"n\":\"A|B\"}]"), 10),
                  {s("RefreshParticipantLeaderSlide"),
                   {s("VelaParticipantLeaderboardSlide"), kId, s("Top"), powerPointEncodedString(s("<x/>")),
                    powerPointEncodedString(s("[{\"n\":\"A|B\"}]")), s("10")}}},
        MacroCase{"AddJoinInfoSlideNineteen",
                  Macros::addJoinInfoSlide(ZRSlideType::joinSlide, kGuid, s("Join"), s("<x/>"),
                                           {s("url"), s("qr"), s("phone"), s("channel"), s("qrT"), s("linkT"),
                                            s("codeT"), s("codeX"), s("chT"), s("chNoT"), s("chNoX")},
                                           true, false, true, s("opts")),
                  {s("AddJoinInfoSlide"),
                   {s("JoinSlide"), kId, s("Join"), powerPointEncodedString(s("<x/>")), s("url"), s("qr"), s("phone"),
                    s("channel"), s("qrT"), s("linkT"), s("codeT"), s("codeX"), s("1"), s("0"), s("1"), s("opts"),
                    s("chT"), s("chNoT"), s("chNoX")}}},
        MacroCase{"UpdateJoinInfo",
                  Macros::updateJoinInfo(kGuid, s("/qr.png"), s("ABC"), s("join.example"), s("##, ##, ##, ##, ##")),
                  {s("UpdateJoinInfo"), {kId, s("/qr.png"), s("ABC"), s("join.example"), s("##, ##, ##, ##, ##")}}}),
    [](const ::testing::TestParamInfo<MacroCase>& info) { return std::string(info.param.name); });

// Pairs a chart type with the digit expected for it, kept as text because macro parameters are
// strings.
struct ChartCodeCase {
    ZRResultsChartType type;
    const char* code;
};

class ChartCodeTests : public ::testing::TestWithParam<ChartCodeCase>
{};

TEST_P(ChartCodeTests, AddInCodeOfEachChartType)
{
    EXPECT_EQ(Macros::chartCodeParameter(GetParam().type), QString::fromLatin1(GetParam().code));
}

// Unknown and vertical share the code 0, so a code cannot be turned back into one type. The main
// table meets these codes again: doughnut as 5 in AddChart, horizontal as 1 in
// UpdateResultSlideChart, and 9 in AddResponsesOnly, whose caller passes no chart type.
INSTANTIATE_TEST_SUITE_P(Types, ChartCodeTests,
                         ::testing::Values(ChartCodeCase{ZRResultsChartType::unknown, "0"},
                                           ChartCodeCase{ZRResultsChartType::resultsOnly, "9"},
                                           ChartCodeCase{ZRResultsChartType::vertical, "0"},
                                           ChartCodeCase{ZRResultsChartType::pie, "3"},
                                           ChartCodeCase{ZRResultsChartType::doughnut, "5"},
                                           ChartCodeCase{ZRResultsChartType::horizontal, "1"}));

TEST(ZRPowerPointMacroFormsTests, IdentifiersLoseHyphensAndAreUpperCase)
{
    // The conversion removes hyphens and raises the case. Applying it to its own result changes
    // nothing, so callers may pass either form, and an empty identifier stays empty. Length is not
    // enforced: the DeleteResultSlides row turns ab-cd into ABCD.
    EXPECT_EQ(Macros::identifierParameter(kGuid), kId);
    EXPECT_EQ(Macros::identifierParameter(kId), kId);
    EXPECT_EQ(Macros::identifierParameter(QString()), QString());
}

} // namespace
