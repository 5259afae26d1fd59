// A settings backend for tests of the store: it hands out the rows a test gives it,
// keeps what is written, and fails writes the way the test says (a full disk, a folder
// that cannot be written) until told otherwise.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/settings_store.h"

namespace Zorvikon::Testing {

struct FakeBackendState {
    std::map<std::string, StoredValue> rows;
    SaveProblem failWith = SaveProblem::None;
    int writeAttempts = 0;
    int checkpoints = 0;
};

class FakeSettingsBackend final : public SettingsBackend {
public:
    explicit FakeSettingsBackend(std::shared_ptr<FakeBackendState> state) : state_(std::move(state)) {}

    std::map<std::string, StoredValue> ReadAll() override { return state_->rows; }
    WriteOutcome Write(const std::vector<SettingChange>& changes, bool clearFirst) override
    {
        ++state_->writeAttempts;
        if (state_->failWith != SaveProblem::None)
            return {state_->failWith, state_->failWith == SaveProblem::DiskFull ? "database or disk is full" : "attempt to write a readonly database"};
        if (clearFirst) state_->rows.clear();
        for (const SettingChange& change : changes) {
            if (change.value)
                state_->rows[change.key] = ToStoredValue(*change.value);
            else
                state_->rows.erase(change.key);
        }
        return {};
    }
    std::string Describe() const override { return "the fake store"; }
    void Checkpoint() override { ++state_->checkpoints; }

private:
    std::shared_ptr<FakeBackendState> state_;
};

inline std::unique_ptr<SettingsStore> FakeStore(const std::shared_ptr<FakeBackendState>& state)
{
    return std::make_unique<SettingsStore>(std::make_unique<FakeSettingsBackend>(state));
}

}  // namespace Zorvikon::Testing
