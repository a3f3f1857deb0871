/*
 * Prints the usual benchmark table while adding up time and iterations per benchmark, then
 * compares two benchmarks from those totals. ReportRuns fills m_totals, and ratio and printRatio
 * read it, so they give a result only after the benchmarks have run.
 */
#include "BenchmarkRatioReporter.h"

#include <algorithm>

#include <unistd.h>

BenchmarkRatioReporter::BenchmarkRatioReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular)
{
}

void BenchmarkRatioReporter::ReportRuns(const std::vector<Run>& reports)
{
    for (const Run& run : reports) {
        // Aggregate rows such as mean and median are skipped because they would count the same
        // time again. Skipping zero iterations keeps the later division valid.
        if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
            continue;
        // The function name leaves out arguments and repetition suffixes, so repetitions add up in
        // one entry.
        Total& total = m_totals[run.run_name.function_name];
        total.seconds += run.real_accumulated_time;
        total.iterations += run.iterations;
    }
    ConsoleReporter::ReportRuns(reports);
}

void BenchmarkRatioReporter::withSpread(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Repetitions(7)
        ->ComputeStatistics("min", [](const std::vector<double>& values) {
            return *std::min_element(values.begin(), values.end());
        })
        ->ComputeStatistics("max", [](const std::vector<double>& values) {
            return *std::max_element(values.begin(), values.end());
        });
}

std::optional<double> BenchmarkRatioReporter::ratio(const std::string& measured, const std::string& baseline) const
{
    const auto measuredTotal = m_totals.find(measured);
    const auto baselineTotal = m_totals.find(baseline);
    // Measured time is the divisor of the ratio, so it must be above zero.
    if (measuredTotal == m_totals.end() || baselineTotal == m_totals.end() || measuredTotal->second.seconds <= 0)
        return std::nullopt;
    const auto perIteration = [](const Total& total) { return total.seconds / static_cast<double>(total.iterations); };
    // Above 1 means faster than the baseline: 2 s over 1000 iterations against a measured 1 s over
    // 1000 gives 2.
    return perIteration(baselineTotal->second) / perIteration(measuredTotal->second);
}

void BenchmarkRatioReporter::printRatio(std::ostream& out, const std::string& label, const std::string& measured,
                                        const std::string& baseline, std::optional<double> goal) const
{
    const auto value = ratio(measured, baseline);
    if (!value)
        return;
    out << label << ": " << *value << " of " << baseline;
    if (goal)
        out << " (goal >= " << *goal << ")";
    out << '\n';
}
