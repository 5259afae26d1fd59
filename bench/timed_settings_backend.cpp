// Timing of another settings backend's writes.
#include "bench/timed_settings_backend.h"

#include <algorithm>
#include <chrono>

#include "engine/sqlite_settings_backend.h"

namespace Zorvikon::Bench {

// Times another backend's writes on the steady clock and appends the seconds to a vector the
// caller shares, then reduces such samples to one figure. TimedSqliteStore builds the chain: the
// store owns the timing wrapper, which owns the SQLite backend.
TimedSettingsBackend::TimedSettingsBackend(std::unique_ptr<SettingsBackend> inner,
                                           std::shared_ptr<std::vector<double>> writeSeconds)
    : inner_(std::move(inner)), writeSeconds_(std::move(writeSeconds))
{
}

bool TimedSettingsBackend::Write(const std::vector<SettingChange>& changes, bool clearFirst)
{
    const auto start = std::chrono::steady_clock::now();
    const bool written = inner_->Write(changes, clearFirst);
    // A write that returns false still leaves a sample; one that throws leaves none.
    writeSeconds_->push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return written;
}

std::unique_ptr<SettingsStore> TimedSqliteStore(const std::filesystem::path& file,
                                                std::shared_ptr<std::vector<double>> writeSeconds)
{
    return std::make_unique<SettingsStore>(
        std::make_unique<TimedSettingsBackend>(std::make_unique<SqliteSettingsBackend>(file), std::move(writeSeconds)));
}

double MedianMicroseconds(std::vector<double> seconds)
{
    if (seconds.empty()) return 0.0;
    // An even count takes the upper of the two middle values: 4 samples give index 2.
    auto middle = seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2);
    // This reorders the samples, hence the by-value parameter.
    std::nth_element(seconds.begin(), middle, seconds.end());
    return *middle * 1e6;
}

double MaxMicroseconds(const std::vector<double>& seconds)
{
    return seconds.empty() ? 0.0 : *std::max_element(seconds.begin(), seconds.end()) * 1e6;
}

}  // namespace Zorvikon::Bench
