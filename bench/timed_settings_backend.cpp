// Timing of another settings backend's writes.
#include "bench/timed_settings_backend.h"

#include <algorithm>
#include <chrono>

namespace Zorvikon::Bench {

TimedSettingsBackend::TimedSettingsBackend(std::unique_ptr<SettingsBackend> inner,
                                           std::shared_ptr<std::vector<double>> writeSeconds)
    : inner_(std::move(inner)), writeSeconds_(std::move(writeSeconds))
{
}

WriteOutcome TimedSettingsBackend::Write(const std::vector<SettingChange>& changes, bool clearFirst)
{
    const auto start = std::chrono::steady_clock::now();
    WriteOutcome written = inner_->Write(changes, clearFirst);
    // A write that gave way to the store's own upkeep wrote nothing (and took next to no
    // time); the next one carries its changes.
    if (written.problem != SaveProblem::Busy)
        writeSeconds_->push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return written;
}

std::unique_ptr<SettingsStore> TimedSqliteStore(const std::filesystem::path& file,
                                                std::shared_ptr<std::vector<double>> writeSeconds,
                                                SqliteStoreOptions options)
{
    return std::make_unique<SettingsStore>(std::make_unique<TimedSettingsBackend>(
        std::make_unique<SqliteSettingsBackend>(file, std::move(options)), std::move(writeSeconds)));
}

double PercentileMicroseconds(std::vector<double> seconds, double fraction)
{
    if (seconds.empty()) return 0.0;
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(seconds.size() - 1) + 0.5);
    auto at = seconds.begin() + static_cast<std::ptrdiff_t>(rank);
    std::nth_element(seconds.begin(), at, seconds.end());
    return *at * 1e6;
}

double MedianMicroseconds(std::vector<double> seconds) { return PercentileMicroseconds(std::move(seconds), 0.5); }

double MaxMicroseconds(const std::vector<double>& seconds)
{
    return seconds.empty() ? 0.0 : *std::max_element(seconds.begin(), seconds.end()) * 1e6;
}

}  // namespace Zorvikon::Bench
