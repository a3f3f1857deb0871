/*
 * Builds the title and code lists in the form ZRSettingsPage::addChoice() takes. item() pairs a
 * translated title with its enumerator's number, and the public functions put the pairs in display
 * order. The lists are built anew on a call, so titles follow the translator installed at that
 * moment.
 */
#include "ZKSettings/Window/ZRSettingsChoices.h"

#include "ZKDataObjects/ZRChartColorType.h"
#include "ZKDataObjects/ZRChartValueFormatType.h"
#include "ZKDataObjects/ZRResultsChartType.h"
#include "ZKDataObjects/ZRShowResultsType.h"

#include <QCoreApplication>

namespace ZRSettingsChoices {

namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("ZRSettingsChoices", source, "settings choice");
}

// The cast gives the plain int that addChoice() stores as item data and searches for the current
// setting.
template <typename Enum>
QPair<QString, int> item(const char* title, Enum code)
{
    return {text(title), static_cast<int>(code)};
}

} // namespace

// The first item is also what addChoice() shows for an unknown code, so reordering a list changes
// that fallback.
Items showResults()
{
    return {item("After polling", ZRShowResultsType::afterPolling),
            item("During polling", ZRShowResultsType::duringPolling), item("Never", ZRShowResultsType::hide)};
}

Items valueFormats()
{
    return {item("Percentages", ZRChartValueFormatType::percent), item("Counts", ZRChartValueFormatType::count)};
}

Items chartTypes()
{
    return {item("Vertical bars", ZRResultsChartType::vertical),
            item("Horizontal bars", ZRResultsChartType::horizontal), item("Pie", ZRResultsChartType::pie),
            item("Doughnut", ZRResultsChartType::doughnut), item("Results only", ZRResultsChartType::resultsOnly)};
}

Items colorTypes()
{
    return {item("Theme colours", ZRChartColorType::scheme),
            item("Correct and incorrect", ZRChartColorType::correctIncorrect),
            item("Defined colours", ZRChartColorType::defined), item("Correct only", ZRChartColorType::correctOnly)};
}

} // namespace ZRSettingsChoices
