/*
 * Compares the AppleScript texts built by ZRPowerPointScripts with their exact expected wording,
 * and checks the two conversions around them: doubles to script numbers, and printed bounds back
 * to a rectangle. Nothing is executed; each function is given plain values and its result is
 * compared. Names, paths and parameters end up inside quoted AppleScript literals, so much of the
 * checking concerns escaping. The parameterised suites hold the edge cases, and single tests fix
 * the layout of each script.
 */
#include "PowerPoint Setup/ZRPowerPointScripts.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

const QString kApp = QStringLiteral("Microsoft PowerPoint");

struct MacroCase {
    const char* name;
    QString macro;
    QStringList parameters;
    // What follows the closing quote of the macro name on the run line. It is empty when there are
    // no parameters, as the list is then left out altogether.
    QString runLineTail;
};

class MacroScriptTests : public ::testing::TestWithParam<MacroCase>
{};

TEST_P(MacroScriptTests, FiveLinesWithTheParameterList)
{
    const MacroCase& c = GetParam();
    // Only the macro name and the tail vary. For GoToSlide with "3" the third line ends in the
    // name, a quote, two spaces and the list {"3"}.
    const QString expected = QStringLiteral("tell application \"Microsoft PowerPoint\"\nif it is running then\n"
                                            " run VB macro macro name \"")
        + c.macro + u'"' + c.runLineTail + QStringLiteral("\n end if\n end tell");
    EXPECT_EQ(ZRPowerPointScripts::macroScript(kApp, c.macro, c.parameters), expected);
}

// Parameters are joined by a comma without a space, and an empty one keeps its place as "".
// Backslashes must be escaped before quotes: a backslash and a quote become three backslashes and
// a quote. In the reverse order the backslash added for the quote would be doubled too, giving
// four and a bare quote that ends the literal early. Line breaks stay as they are, because a
// literal may span lines, so text that looks like script remains data.
INSTANTIATE_TEST_SUITE_P(
    Parameters, MacroScriptTests,
    ::testing::Values(MacroCase{"NoParametersNoList", QStringLiteral("SendSelectedSlides"), {}, QString()},
                      MacroCase{"OneParameter",
                                QStringLiteral("GoToSlide"),
                                {QStringLiteral("3")},
                                QStringLiteral("  list of parameters {\"3\"}")},
                      MacroCase{"BareCommaBetween",
                                QStringLiteral("SetUseSocket"),
                                {QStringLiteral("true"), QStringLiteral("52820")},
                                QStringLiteral("  list of parameters {\"true\",\"52820\"}")},
                      MacroCase{"EmptyParameter",
                                QStringLiteral("SetPaths"),
                                {QString(), QStringLiteral("/p")},
                                QStringLiteral("  list of parameters {\"\",\"/p\"}")},
                      MacroCase{"QuoteAndBackslash",
                                QStringLiteral("M"),
                                {QStringLiteral("say \"hi\""), QStringLiteral("C:\\dir\\")},
                                QStringLiteral("  list of parameters {\"say \\\"hi\\\"\",\"C:\\\\dir\\\\\"}")},
                      MacroCase{"BackslashBeforeQuoteEscapedFirst",
                                QStringLiteral("M"),
                                {QStringLiteral("\\\"")},
                                QStringLiteral("  list of parameters {\"\\\\\\\"\"}")},
                      MacroCase{"LineBreaksAndNonLatinKept",
                                QStringLiteral("M"),
                                {QStringLiteral("a\nb\rc"), QStringLiteral("Ωμέγα 日本")},
                                QStringLiteral("  list of parameters {\"a\nb\rc\",\"Ωμέγα 日本\"}")},
                      MacroCase{"ScriptLookalikeStaysALiteral",
                                QStringLiteral("M"),
                                {QStringLiteral("\"}\nend tell\ndo shell script \"rm")},
                                QStringLiteral("  list of parameters {\"\\\"}\nend tell\ndo shell script \\\"rm\"}")}),
    [](const ::testing::TestParamInfo<MacroCase>& info) { return std::string(info.param.name); });

// The application name goes through the same escaping as the parameters, here for one quote and
// one trailing backslash. Unescaped, that backslash would swallow the closing quote.
TEST(ZRPowerPointScriptsTests, ApplicationNameIsEscapedInsideItsLiteral)
{
    EXPECT_EQ(ZRPowerPointScripts::activateScript(QStringLiteral("Power\"Point\\")),
              QStringLiteral("tell application \"Power\\\"Point\\\\\"\nif it is running then activate\nend tell"));
}

// The dialog setting is read up to three times: a first failure leads to the outer handler, a
// second to the inner one. The start-up dialog is then switched off before the add-in is
// registered, and activation comes last.
TEST(ZRPowerPointScriptsTests, RegisterScriptForAPowerPointNotYetRunning)
{
    EXPECT_EQ(ZRPowerPointScripts::registerAddInScript(kApp, QStringLiteral("/A/VelamaxAddIn.ppam"), false),
              QStringLiteral("tell application \"Microsoft PowerPoint\"\nset showGallery to false\ntry\n"
                             "set showGallery to start up dialog\non error\ntry\nset showGallery to start up dialog\n"
                             "on error\nset showGallery to start up dialog\nend try\nend try\n"
                             "set start up dialog to false\nset myAddIn to register add in \"/A/VelamaxAddIn.ppam\"\n"
                             "set loaded of myAddIn to true\nset start up dialog to false\nactivate\nend tell"));
}

// A running PowerPoint may already have the add-in loaded, so loaded is set to false and then to
// true, which makes it load again. The dialog handling and the activation are left out.
TEST(ZRPowerPointScriptsTests, RegisterScriptForARunningPowerPoint)
{
    EXPECT_EQ(ZRPowerPointScripts::registerAddInScript(kApp, QStringLiteral("/A/VelamaxAddIn.ppam"), true),
              QStringLiteral("tell application \"Microsoft PowerPoint\"\nset myAddIn to register add in "
                             "\"/A/VelamaxAddIn.ppam\"\nset loaded of myAddIn to false\nset loaded of myAddIn to true\n"
                             "end tell"));
}

TEST(ZRPowerPointScriptsTests, AddInPathIsEscapedInsideItsLiteral)
{
    // The path holds two quotes, two line breaks and a backslash. Without escaping, the literal
    // would end after /x and leave quit as a command on its own line.
    const QString script = ZRPowerPointScripts::registerAddInScript(kApp, QStringLiteral("/x\"\nquit\n\"\\y"), true);
    EXPECT_TRUE(script.contains(QStringLiteral("register add in \"/x\\\"\nquit\n\\\"\\\\y\"\n")));
}

// The front window and activate scripts ask whether PowerPoint is running, because telling an
// application to do something would otherwise launch it. The slide show script has no such guard
// and needs an active presentation.
TEST(ZRPowerPointScriptsTests, FrontWindowActivateAndSlideShowScripts)
{
    EXPECT_EQ(ZRPowerPointScripts::frontWindowScript(kApp),
              QStringLiteral("tell application \"Microsoft PowerPoint\"\nif it is running then\n"
                             " select last document window\n end if\n end tell"));
    EXPECT_EQ(ZRPowerPointScripts::activateScript(kApp),
              QStringLiteral("tell application \"Microsoft PowerPoint\"\nif it is running then activate\nend tell"));
    EXPECT_EQ(ZRPowerPointScripts::runSlideShowScript(kApp, true),
              QStringLiteral("tell application \"Microsoft PowerPoint\"\n"
                             " set slideshowsettings to active presentation's slide show settings\n"
                             " set show with presenter of slideshowsettings to true\n"
                             " run slide show slideshowsettings\n end tell"));
    EXPECT_TRUE(ZRPowerPointScripts::runSlideShowScript(kApp, false)
                    .contains(QStringLiteral("set show with presenter of slideshowsettings to false\n")));
}

// Whole coordinates are written with a decimal part, so 12 appears as 12.0 beside 807.5.
TEST(ZRPowerPointScriptsTests, WindowBoundsScript)
{
    EXPECT_EQ(ZRPowerPointScripts::windowBoundsScript(kApp, QRectF(12, 320, 1140, 807.5)),
              QStringLiteral("tell application \"Microsoft PowerPoint\"\nif it is running then\n"
                             " if exists front document window then\n"
                             "set bounds of front document window to {12.0, 320.0, 1140.0, 807.5}\n"
                             "end if\nend if\nend tell"));
}

// The list starts out empty and is filled once a slide show window has been found. Without
// PowerPoint or without a show the script therefore returns {}, which the output parser turns into
// the null rectangle.
TEST(ZRPowerPointScriptsTests, PresentationBoundsScript)
{
    EXPECT_EQ(ZRPowerPointScripts::presentationBoundsScript(kApp),
              QStringLiteral("set presentationBounds to {}\n tell application \"Microsoft PowerPoint\"\n"
                             " if it is running then\n"
                             " set slideShowWindow to slide show window of active presentation\n"
                             " if slideShowWindow is not equal to missing value then\n"
                             " set xPos to left position of slideShowWindow\n"
                             " set yPos to top of slideShowWindow\n"
                             " set slideWidth to width of slideShowWindow\n"
                             " set slideHeight to height of slideShowWindow\n"
                             " set presentationBounds to {xPos, yPos, slideWidth, slideHeight}\n"
                             " end if\n end if\nend tell\n return presentationBounds"));
}

struct DecimalCase {
    double value;
    const char* text;
};

class DecimalTextTests : public ::testing::TestWithParam<DecimalCase>
{};

// The text has the fewest digits that read back as the same double, and a whole number in plain
// notation gets ".0" added.
TEST_P(DecimalTextTests, ShortestRoundTripWithAPoint)
{
    EXPECT_EQ(ZRPowerPointScripts::decimalText(GetParam().value), QString::fromLatin1(GetParam().text));
}

// One third needs 16 digits to survive the round trip, while 0.1 needs one. Negative zero keeps
// its sign, and very large or small values switch to an exponent of at least two digits, without a
// decimal point when the mantissa is whole.
INSTANTIATE_TEST_SUITE_P(Values, DecimalTextTests,
                         ::testing::Values(DecimalCase{12.0, "12.0"}, DecimalCase{807.5, "807.5"},
                                           DecimalCase{0.0, "0.0"}, DecimalCase{-0.0, "-0.0"},
                                           DecimalCase{-20.0, "-20.0"}, DecimalCase{0.1, "0.1"},
                                           DecimalCase{1.0 / 3.0, "0.3333333333333333"},
                                           DecimalCase{1440.25, "1440.25"}, DecimalCase{1e16, "1e+16"},
                                           DecimalCase{1e-5, "1e-05"}));

// German writes a decimal comma, and "807,5" inside a bounds list would read as two items. Where
// that locale is not installed the test is skipped, since it could show nothing.
TEST(ZRPowerPointScriptsTests, DecimalTextIgnoresTheLocale)
{
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    const QString text = ZRPowerPointScripts::decimalText(807.5);
    // The locale belongs to the whole process, so it is put back before the check and later tests
    // do not inherit it.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(text, QStringLiteral("807.5"));
}

struct BoundsCase {
    const char* name;
    QByteArray output;
    QRectF bounds;
};

class PresentationBoundsOutputTests : public ::testing::TestWithParam<BoundsCase>
{};

// Either four usable numbers come out or the whole result is the null rectangle; there is no
// partly filled one.
TEST_P(PresentationBoundsOutputTests, FourNumbersOrZero)
{
    EXPECT_EQ(ZRPowerPointScripts::presentationBoundsFromOutput(GetParam().output), GetParam().bounds);
}

// Fractions are cut toward zero: 10.9 gives 10 and -4.5 gives -4, where rounding down would give
// -5. Three items or one unreadable item void the whole output. So does 1e12, which is far above
// the 2147483647 that a 32-bit integer can hold.
INSTANTIATE_TEST_SUITE_P(
    Outputs, PresentationBoundsOutputTests,
    ::testing::Values(BoundsCase{"Integers", "0, 25, 1280, 720\n", QRectF(0, 25, 1280, 720)},
                      BoundsCase{"FractionsDropped", "10.9, -4.5, 800.99, 600.0\n", QRectF(10, -4, 800, 600)},
                      BoundsCase{"EmptyList", "\n", QRectF()}, BoundsCase{"ThreeItems", "1, 2, 3\n", QRectF()},
                      BoundsCase{"NotANumber", "1, 2, x, 4\n", QRectF()},
                      BoundsCase{"TooLarge", "1, 2, 3, 1e12\n", QRectF()}),
    [](const ::testing::TestParamInfo<BoundsCase>& info) { return std::string(info.param.name); });

} // namespace
