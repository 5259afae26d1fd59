// A settings backend that passes every call to another one and keeps how long each write
// took (those that gave way to the store's upkeep aside), so a benchmark can report the
// store's own share of a frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/settings_store.h"
#include "engine/sqlite_settings_backend.h"

namespace Zorvikon::Bench {

// One write, told apart by what made it long: a write that waited (for the disk, for a
// lock) gave up the processor at least once; one that only ran long while others took the
// processor did not (on a shared machine that alone reaches milliseconds).
struct WriteTiming {
    double seconds = 0.0;
    double processorSeconds = 0.0;  // this thread's own processor time
    long waits = 0;                 // times it gave up the processor
};

class TimedSettingsBackend final : public SettingsBackend {
public:
    // `writeSeconds` outlives the backend (the store owns the backend).
    TimedSettingsBackend(std::unique_ptr<SettingsBackend> inner, std::shared_ptr<std::vector<double>> writeSeconds,
                         std::shared_ptr<std::vector<WriteTiming>> timings = nullptr);

    std::map<std::string, StoredValue> ReadAll() override { return inner_->ReadAll(); }
    WriteOutcome Write(const std::vector<SettingChange>& changes, bool clearFirst) override;
    std::string Describe() const override { return inner_->Describe(); }
    void Checkpoint() override { inner_->Checkpoint(); }
    void WaitForUpkeep() override { inner_->WaitForUpkeep(); }

private:
    std::unique_ptr<SettingsBackend> inner_;
    std::shared_ptr<std::vector<double>> writeSeconds_;
    std::shared_ptr<std::vector<WriteTiming>> timings_;
};

// An SQLite store whose writes are timed into `writeSeconds`.
std::unique_ptr<SettingsStore> TimedSqliteStore(const std::filesystem::path& file,
                                                std::shared_ptr<std::vector<double>> writeSeconds,
                                                SqliteStoreOptions options = {},
                                                std::shared_ptr<std::vector<WriteTiming>> timings = nullptr);

// The median, a percentile (0.999: the 99.9th) and the largest of a list of durations, in
// microseconds (0 when empty).
double MedianMicroseconds(std::vector<double> seconds);
double PercentileMicroseconds(std::vector<double> seconds, double fraction);
double MaxMicroseconds(const std::vector<double>& seconds);

}  // namespace Zorvikon::Bench
