// The settings of a device in memory: stores opened over it share what was committed, so a
// test restarts the game without a file and reads exactly what a kill would have kept.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/settings_store.h"

namespace Zorvikon::Testing {

class DeviceSettings {
public:
    std::unique_ptr<SettingsStore> Open() const { return std::make_unique<SettingsStore>(std::make_unique<Backend>(committed_)); }
    const std::map<std::string, SettingValue>& Committed() const { return *committed_; }

private:
    using Entries = std::map<std::string, SettingValue>;

    class Backend final : public SettingsBackend {
    public:
        explicit Backend(std::shared_ptr<Entries> entries) : entries_(std::move(entries)) {}
        std::map<std::string, StoredValue> ReadAll() override
        {
            std::map<std::string, StoredValue> stored;
            for (const auto& [key, value] : *entries_) stored.emplace(key, ToStoredValue(value));
            return stored;
        }
        WriteOutcome Write(const std::vector<SettingChange>& changes, bool clearFirst) override
        {
            if (clearFirst) entries_->clear();
            for (const SettingChange& change : changes) {
                if (change.value)
                    (*entries_)[change.key] = *change.value;
                else
                    entries_->erase(change.key);
            }
            return {};
        }
        std::string Describe() const override { return "the device's settings in memory"; }

    private:
        std::shared_ptr<Entries> entries_;
    };

    std::shared_ptr<Entries> committed_ = std::make_shared<Entries>();
};

}  // namespace Zorvikon::Testing
