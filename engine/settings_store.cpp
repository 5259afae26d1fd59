/*
 * Holds typed entries in memory and sends what changed to a backend in batches. Reads and writes
 * work on entries_; the key of a changed entry also goes into dirty_, and a full delete into
 * clearPending_. Commit turns these into one batch and clears them only once it is written. Save
 * reaches Commit subject to a growing wait after failures, while closing, replacing and
 * checkpointing go to it at once. Without a backend nothing is ever pending.
 */
#include "engine/settings_store.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log.h"
#include "engine/number_text.h"

namespace Zorvikon {
namespace {

// Saves in a row that may find the backend busy before one waits for it (a few seconds of
// frames; its own upkeep takes milliseconds).
constexpr int kMostBusySaves = 300;

// After the n-th failed write in a row, this many saves pass before the next try.
int SavesToSkipAfter(int failedWrites) { return (1 << std::min(failedWrites, 9)) - 1; }

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::InMemory() { return std::make_unique<SettingsStore>(nullptr); }

// Loaded values go straight into entries_ without being marked dirty, so loading alone does not
// write an adjusted value back. An entry whose value cannot be loaded is left out and reads as
// absent.
SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> backend) : backend_(std::move(backend))
{
    if (!backend_) return;
    status_->place = backend_->Describe();
    for (const auto& [key, stored] : backend_->ReadAll()) {
        LoadedValue loaded = LoadStoredValue(stored);
        if (!loaded.adjustment.empty()) Log::Warning("The saved " + Quoted(key) + ": " + loaded.adjustment + ".");
        if (loaded.value) entries_.emplace(key, std::move(*loaded.value));
    }
}

// Calls Commit directly, so a wait left by earlier failures does not cost the last try. With this
// patience a busy store ends as NotWritable, so the reason logged belongs to this very failure.
SettingsStore::~SettingsStore()
{
    const std::size_t pending = PendingChangeCount();
    if (!Commit(Patience::WaitForUpkeep))
        Log::Error("The settings store " + status_->place + " closed with " + std::to_string(pending) +
                   " changes it could not write: " + status_->reason + ".");
}

// The pointer leads into entries_ and holds until that entry is erased or the map is replaced; use
// it before the next change.
const SettingValue* SettingsStore::Find(std::string_view key) const
{
    auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

// One record per key, whatever the text: after a warning from GetInt, a mistyped GetString of the
// same key stays silent until the key leaves warnedKeys_.
void SettingsStore::WarnOnce(std::string_view key, const std::string& text) const
{
    if (warnedKeys_.find(key) != warnedKeys_.end()) return;
    warnedKeys_.emplace(key);
    Log::Warning(text);
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const
{
    const SettingValue* value = Find(key);
    if (!value) return defaultValue;
    if (std::optional<int> exact = ExactInt(*value)) return *exact;
    WarnOnce(key, "The settings entry " + Quoted(key) + " holds " + DescribeValue(*value) +
                      ", not a whole number; " + std::to_string(defaultValue) + " is used instead.");
    return defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const
{
    const SettingValue* value = Find(key);
    if (!value) return defaultValue;
    if (std::optional<float> exact = ExactFloat(*value)) return *exact;
    const char* why = std::holds_alternative<int>(*value) ? ", which a float cannot hold exactly; " : ", not a number; ";
    WarnOnce(key, "The settings entry " + Quoted(key) + " holds " + DescribeValue(*value) + why +
                      FloatToText(defaultValue) + " is used instead.");
    return defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    const SettingValue* value = Find(key);
    if (!value) return std::string(defaultValue);
    if (const std::string* text = std::get_if<std::string>(value)) return *text;
    WarnOnce(key, "The settings entry " + Quoted(key) + " holds " + DescribeValue(*value) + ", not a text; \"" +
                      std::string(defaultValue) + "\" is used instead.");
    return std::string(defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

// Needs lowest <= highest, as std::clamp demands. A saved 120 in the range 0 to 100 returns 100
// with a warning, while the entry stays 120. The default is clamped too, but silently when the key
// is absent.
int SettingsStore::GetIntInRange(std::string_view key, int defaultValue, int lowest, int highest) const
{
    const int value = GetInt(key, defaultValue);
    const int clamped = std::clamp(value, lowest, highest);
    if (clamped != value && HasKey(key))
        Log::Warning("The saved " + Quoted(key) + " of " + std::to_string(value) + " is outside " +
                     std::to_string(lowest) + " to " + std::to_string(highest) + "; " + std::to_string(clamped) +
                     " is used.");
    return clamped;
}

float SettingsStore::GetFloatInRange(std::string_view key, float defaultValue, float lowest, float highest) const
{
    const float value = GetFloat(key, defaultValue);
    const float clamped = std::clamp(value, lowest, highest);
    if (clamped != value && HasKey(key))
        Log::Warning("The saved " + Quoted(key) + " of " + FloatToText(value) + " is outside " + FloatToText(lowest) +
                     " to " + FloatToText(highest) + "; " + FloatToText(clamped) + " is used.");
    return clamped;
}

void SettingsStore::SetFloat(std::string_view key, float value)
{
    // NaN must not reach Set: it equals nothing, itself included, so each call would count as a
    // change and cause a write.
    if (std::isnan(value)) {
        WarnOnce(key, "The settings entry " + Quoted(key) + " was given NaN, which is never stored; it keeps " +
                          (HasKey(key) ? DescribeValue(*Find(key)) : std::string("no value")) + ".");
        return;
    }
    if (std::isinf(value)) {
        const float bound = value > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
        WarnOnce(key, "The settings entry " + Quoted(key) + " was given " + FloatToText(value) +
                          ", which is never stored; " + FloatToText(bound) + " is stored instead.");
        Set(key, bound);
        return;
    }
    Set(key, value);
}

// Setting the value an entry already has marks nothing dirty, so doing it every frame costs no
// write. An int 1 and a float 1 are different values here, so a change of kind counts as a change.
void SettingsStore::Set(std::string_view key, SettingValue value)
{
    // Nearly always empty; looking a key up in it would hash the key for nothing.
    if (!warnedKeys_.empty())
        if (auto warned = warnedKeys_.find(key); warned != warnedKeys_.end()) warnedKeys_.erase(warned);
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
    if (backend_ && dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void SettingsStore::DeleteKey(std::string_view key)
{
    auto found = entries_.find(key);
    if (found == entries_.end()) return;
    entries_.erase(found);
    // The key is now dirty but has no entry, which Commit reads as a deletion.
    MarkDirty(key);
}

void SettingsStore::DeleteAll()
{
    entries_.clear();
    // Changes waiting until now are covered by the clear, which the backend applies before the
    // batch; sets made after this are marked anew. One set after a DeleteAll makes
    // PendingChangeCount 2.
    dirty_.clear();
    warnedKeys_.clear();
    if (backend_) clearPending_ = true;
}

std::map<std::string, SettingValue> SettingsStore::Entries() const
{
    return std::map<std::string, SettingValue>(entries_.begin(), entries_.end());
}

WriteOutcome SettingsStore::ReplaceAll(const std::map<std::string, SettingValue>& entries)
{
    if (backend_) {
        // Earlier changes go first, so a failure below leaves nothing half-written.
        if (!Commit(Patience::WaitForUpkeep)) return {status_->problem, status_->reason};
        std::vector<SettingChange> changes;
        changes.reserve(entries.size());
        for (const auto& [key, value] : entries) changes.push_back({key, value});
        // Memory changes only after this write succeeds. A failure here goes to the caller alone:
        // it alters neither status_ nor the retry counters.
        WriteOutcome outcome = Write(changes, true, Patience::WaitForUpkeep);
        if (!outcome.Written()) return outcome;
    }
    entries_ = EntryMap(entries.begin(), entries.end());
    warnedKeys_.clear();
    return {};
}

bool SettingsStore::Save()
{
    if (!backend_ || PendingChangeCount() == 0) return true;
    // Only calls with changes pending count the wait down.
    if (savesToSkip_ > 0) {
        --savesToSkip_;
        return false;
    }
    // Busy a long while: not the backend's own short upkeep, so this save waits for it
    // once, and a store still held then counts as one that cannot be written.
    return Commit(busySaves_ < kMostBusySaves ? Patience::OneTry : Patience::WaitForUpkeep);
}

// With WaitForUpkeep, a store still busy after the wait is reported as NotWritable, so callers
// with that patience never see Busy. The backend must not be null.
WriteOutcome SettingsStore::Write(const std::vector<SettingChange>& changes, bool clearFirst, Patience patience)
{
    WriteOutcome outcome = backend_->Write(changes, clearFirst);
    if (outcome.problem != SaveProblem::Busy || patience == Patience::OneTry) return outcome;
    backend_->WaitForUpkeep();
    outcome = backend_->Write(changes, clearFirst);
    if (outcome.problem == SaveProblem::Busy) outcome = {SaveProblem::NotWritable, "another program holds the store"};
    return outcome;
}

bool SettingsStore::Commit(Patience patience)
{
    if (!backend_ || PendingChangeCount() == 0) return true;
    std::vector<SettingChange> changes;
    changes.reserve(dirty_.size());
    // Values are read now, not when they were set: a key set three times since the last write
    // makes one change with its latest value. Each key occurs once, so the order of the set does
    // not matter.
    for (const std::string& key : dirty_) {
        const SettingValue* value = Find(key);
        changes.push_back({key, value ? std::optional<SettingValue>(*value) : std::nullopt});
    }
    WriteOutcome outcome = Write(changes, clearPending_, patience);
    if (outcome.problem == SaveProblem::Busy) {
        // Nothing failed: the changes go with the next save.
        ++busySaves_;
        return false;
    }
    busySaves_ = 0;
    if (!outcome.Written()) {
        if (failedWrites_ == 0)
            Log::Error("Could not write the settings to " + status_->place + ": " + outcome.reason +
                       ". The changes are kept in memory and written once the store can take them.");
        ++failedWrites_;
        // The first failure skips 1 save, the second 3, the third 7; from the ninth on it is 511,
        // so every 512th save tries.
        savesToSkip_ = SavesToSkipAfter(failedWrites_);
        status_->saved = false;
        status_->problem = outcome.problem;
        status_->reason = std::move(outcome.reason);
        return false;
    }
    if (failedWrites_ > 0) Log::Info("The settings were written to " + status_->place + " again.");
    failedWrites_ = 0;
    savesToSkip_ = 0;
    dirty_.clear();
    clearPending_ = false;
    status_->saved = true;
    status_->problem = SaveProblem::None;
    status_->reason.clear();
    return true;
}

bool SettingsStore::SaveAndCheckpoint()
{
    const bool saved = Commit(Patience::WaitForUpkeep);
    // The checkpoint is asked for even when the write failed; the result speaks of the write
    // alone.
    if (backend_) backend_->Checkpoint();
    return saved;
}

// Pending changes are not sent first; the backend copies what it was given before.
std::filesystem::path SettingsStore::BackUpNow(std::string& error)
{
    if (!backend_) {
        error = "the settings are kept in memory only";
        return {};
    }
    return backend_->BackUpNow(error);
}

}  // namespace Zorvikon
