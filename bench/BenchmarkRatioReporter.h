#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The console table, and afterwards how fast a benchmark runs beside its baseline: the
// baseline's real time per iteration over the benchmark's, summed over repetitions.
class BenchmarkRatioReporter final : public benchmark::ConsoleReporter
{
public:
    // Colours only on a terminal.
    BenchmarkRatioReporter();

    void ReportRuns(const std::vector<Run>& reports) override;

    // For BENCHMARK(...)->Apply(): seven repetitions, with the min and max beside the mean and median.
    static void withSpread(benchmark::internal::Benchmark* benchmark);

    // None when one of the two did not run; names are those given to BENCHMARK(...)->Name().
    std::optional<double> ratio(const std::string& measured, const std::string& baseline) const;
    // "<label>: <ratio> of <baseline> (goal >= <goal>)", nothing when the ratio is none.
    void printRatio(std::ostream& out, const std::string& label, const std::string& measured,
                    const std::string& baseline, std::optional<double> goal = std::nullopt) const;

private:
    struct Total {
        double seconds = 0;
        benchmark::IterationCount iterations = 0;
    };
    std::map<std::string, Total> m_totals;
};
