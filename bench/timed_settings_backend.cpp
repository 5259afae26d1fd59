// Timing of another settings backend's writes.
#include "bench/timed_settings_backend.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Zorvikon::Bench {
namespace {

// Times each write passed to another settings backend and appends the figures to vectors shared
// with the benchmark, which reads them after its run. Thread counters are sampled on both sides of
// the inner call and subtracted, so processor time and waits cover the calling thread alone. The
// summaries at the end turn the collected seconds into microseconds.
double ThreadProcessorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

long ThreadWaits()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    // Voluntary switches only; losing the processor to another program is counted apart, in
    // ru_nivcsw.
    return usage.ru_nvcsw;
}

}  // namespace

TimedSettingsBackend::TimedSettingsBackend(std::unique_ptr<SettingsBackend> inner,
                                           std::shared_ptr<std::vector<double>> writeSeconds,
                                           std::shared_ptr<std::vector<WriteTiming>> timings)
    : inner_(std::move(inner)), writeSeconds_(std::move(writeSeconds)), timings_(std::move(timings))
{
}

WriteOutcome TimedSettingsBackend::Write(const std::vector<SettingChange>& changes, bool clearFirst)
{
    // Read before the wall clock starts, and again only after it stops, so these system calls stay
    // out of `seconds`.
    const long waitsBefore = timings_ ? ThreadWaits() : 0;
    const double processorBefore = timings_ ? ThreadProcessorSeconds() : 0.0;
    const auto start = std::chrono::steady_clock::now();
    WriteOutcome written = inner_->Write(changes, clearFirst);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A write that gave way to the store's own upkeep wrote nothing (and took next to no
    // time); the next one carries its changes.
    if (written.problem == SaveProblem::Busy) return written;
    // Only Busy is left out: a write that ended with another problem is still timed.
    writeSeconds_->push_back(seconds);
    if (timings_) timings_->push_back({seconds, ThreadProcessorSeconds() - processorBefore, ThreadWaits() - waitsBefore});
    return written;
}

std::unique_ptr<SettingsStore> TimedSqliteStore(const std::filesystem::path& file,
                                                std::shared_ptr<std::vector<double>> writeSeconds,
                                                SqliteStoreOptions options,
                                                std::shared_ptr<std::vector<WriteTiming>> timings)
{
    return std::make_unique<SettingsStore>(std::make_unique<TimedSettingsBackend>(
        std::make_unique<SqliteSettingsBackend>(file, std::move(options)), std::move(writeSeconds), std::move(timings)));
}

double PercentileMicroseconds(std::vector<double> seconds, double fraction)
{
    if (seconds.empty()) return 0.0;
    // Nearest rank, from 0: 600 values at 0.999 give 598.401 + 0.5, cut to 598, the second
    // largest.
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(seconds.size() - 1) + 0.5);
    auto at = seconds.begin() + static_cast<std::ptrdiff_t>(rank);
    // Reorders the list, which is why it is taken by value.
    std::nth_element(seconds.begin(), at, seconds.end());
    return *at * 1e6;
}

double MedianMicroseconds(std::vector<double> seconds) { return PercentileMicroseconds(std::move(seconds), 0.5); }

double MaxMicroseconds(const std::vector<double>& seconds)
{
    return seconds.empty() ? 0.0 : *std::max_element(seconds.begin(), seconds.end()) * 1e6;
}

}  // namespace Zorvikon::Bench
