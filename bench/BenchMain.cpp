// The entry of every benchmark program. It finds the content pack the program was built
// from when CARSPOT_SOURCE_DIR is not set, so a benchmark runs from any working folder, and
// it exits with 1 when a benchmark reports an error (SkipWithError) or none ran, so the test
// run, which starts every benchmark once and briefly, notices one that no longer works.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Passes everything on to the reporter the command line chose, counting the errors.
class ErrorCountingReporter : public benchmark::BenchmarkReporter {
public:
    explicit ErrorCountingReporter(benchmark::BenchmarkReporter* display) : display_(display) {}

    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                ++errors;
                failed.push_back(run.benchmark_name() + ": " + run.error_message);
            }
        }
        display_->ReportRuns(runs);
    }
    void Finalize() override { display_->Finalize(); }

    int errors = 0;
    std::vector<std::string> failed;

private:
    std::unique_ptr<benchmark::BenchmarkReporter> display_;
};

}  // namespace

int main(int argc, char** argv)
{
    // Keeps a value the caller set.
    setenv("CARSPOT_SOURCE_DIR", CARSPOT_DEFAULT_SOURCE_DIR, 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    ErrorCountingReporter reporter(benchmark::CreateDefaultDisplayReporter());
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& line : reporter.failed) {
        std::cerr << "benchmark failed: " << line << "\n";
    }
    if (ran == 0) {
        std::cerr << "no benchmark ran\n";
        return 1;
    }
    return reporter.errors == 0 ? 0 : 1;
}
