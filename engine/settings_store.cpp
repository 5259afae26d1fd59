/*
 * Serves settings from an in-memory map and sends only the changes to an optional backend. The
 * constructor reads all entries once, and later reads touch only the map. Setting or deleting a
 * key notes it in dirty_; Save then looks up each noted key, so several changes to one key become
 * a single write of its latest state. dirty_ and clearPending_ are emptied only after the backend
 * accepted the batch.
 */
#include "engine/settings_store.h"

#include "engine/log.h"
#include "engine/sqlite_settings_backend.h"

namespace Zorvikon {

std::unique_ptr<SettingsStore> SettingsStore::InMemory() { return std::make_unique<SettingsStore>(nullptr); }

std::unique_ptr<SettingsStore> SettingsStore::OpenFile(const std::filesystem::path& file)
{
    return std::make_unique<SettingsStore>(std::make_unique<SqliteSettingsBackend>(file));
}

SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> backend) : backend_(std::move(backend))
{
    if (!backend_) return;
    for (auto& [key, value] : backend_->ReadAll()) entries_.emplace(key, std::move(value));
}

SettingsStore::~SettingsStore() { Save(); }

const SettingValue* SettingsStore::Find(std::string_view key) const
{
    auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const
{
    const SettingValue* value = Find(key);
    const int* typed = value ? std::get_if<int>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const
{
    // Types are not converted: a key stored as the integer 3 yields the default here, not 3.0.
    const SettingValue* value = Find(key);
    const float* typed = value ? std::get_if<float>(value) : nullptr;
    return typed ? *typed : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    const SettingValue* value = Find(key);
    const std::string* typed = value ? std::get_if<std::string>(value) : nullptr;
    return typed ? *typed : std::string(defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void SettingsStore::Set(std::string_view key, SettingValue value)
{
    // Storing an equal value returns before the key is marked, so it causes no write. A change of
    // type counts as a change, since variants holding different alternatives compare unequal.
    auto found = entries_.find(key);
    if (found == entries_.end())
        entries_.emplace(std::string(key), std::move(value));
    else if (found->second == value)
        return;
    else
        found->second = std::move(value);
    MarkDirty(key);
}

void SettingsStore::MarkDirty(std::string_view key)
{
    // Without a backend nothing is noted, so the pending count stays 0. The lookup by view avoids
    // building a string for a key already listed.
    if (backend_ && dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void SettingsStore::DeleteKey(std::string_view key)
{
    auto found = entries_.find(key);
    if (found == entries_.end()) return;
    entries_.erase(found);
    MarkDirty(key);
}

void SettingsStore::DeleteAll()
{
    entries_.clear();
    // Earlier changes need no write of their own once every row is to be cleared. Keys set
    // afterwards are noted again and follow the clear in the same batch: DeleteAll and then one
    // SetInt leaves a pending count of 2.
    dirty_.clear();
    if (backend_) clearPending_ = true;
}

bool SettingsStore::Save()
{
    if (!backend_ || PendingChangeCount() == 0) return true;
    std::vector<SettingChange> changes;
    changes.reserve(dirty_.size());
    for (const std::string& key : dirty_) {
        // A noted key that is no longer in the map was deleted, and an empty value tells the
        // backend so.
        const SettingValue* value = Find(key);
        changes.push_back({key, value ? std::optional<SettingValue>(*value) : std::nullopt});
    }
    if (!backend_->Write(changes, clearPending_)) {
        // The failure is logged once, not at each retry; the flag is reset by the next successful
        // write, which also logs the recovery.
        if (!failureReported_)
            Log::Error("Could not write the settings to " + backend_->Describe() +
                       "; the changes are kept and written again at the next save.");
        failureReported_ = true;
        return false;
    }
    if (failureReported_) Log::Info("The settings were written to " + backend_->Describe() + " again.");
    failureReported_ = false;
    dirty_.clear();
    clearPending_ = false;
    return true;
}

bool SettingsStore::SaveAndCheckpoint()
{
    const bool saved = Save();
    // The upkeep is requested even when the save failed; the result speaks only for the save.
    if (backend_) backend_->Checkpoint();
    return saved;
}

}  // namespace Zorvikon
