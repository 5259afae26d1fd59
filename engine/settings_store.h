// The key-value settings store: typed entries (integer, 32-bit float, text) read and
// written in memory, and written through to a backend in one batch at the end of each
// frame, on `Save` and on shutdown. A frame's batch that meets the backend's own upkeep
// (a few milliseconds of it) goes with the next frame's instead of waiting. A failed batch
// keeps its changes in memory for as long as the process lives; the next tries come
// further and further apart, so a store that cannot be written costs no frame its time.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/settings_values.h"

namespace Zorvikon {

struct SettingChange {
    std::string key;
    std::optional<SettingValue> value;  // empty: the entry is deleted
};

// Why changes are waiting.
enum class SaveProblem {
    None,
    DiskFull,     // the disk (or the user's quota) has no room left
    NotWritable,  // read-only, missing or damaged place; permissions
    Busy,         // the backend's own background work holds it for a moment: nothing failed
};

struct WriteOutcome {
    SaveProblem problem = SaveProblem::None;
    std::string reason;  // the backend's words, for log lines
    bool Written() const { return problem == SaveProblem::None; }
};

// Where entries are kept between runs.
class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;
    virtual std::map<std::string, StoredValue> ReadAll() = 0;
    // Applies the whole batch or nothing; clearFirst deletes every entry before the batch.
    virtual WriteOutcome Write(const std::vector<SettingChange>& changes, bool clearFirst) = 0;
    // Names the place for log lines ("/home/me/.local/share/glowpost/settings.db").
    virtual std::string Describe() const = 0;
    // Slow upkeep that needs the disk (moving a log into the main file, a daily backup),
    // asked for at moments when no frame waits on it.
    virtual void Checkpoint() {}
    // Returns once that upkeep is done; a write that met it (Busy) then goes through.
    virtual void WaitForUpkeep() {}
    // A copy of what is stored, taken now; the copy's path, or empty (with the reason in
    // `error`) when none could be made.
    virtual std::filesystem::path BackUpNow(std::string& error)
    {
        error = "this store keeps no backups";
        return {};
    }
};

// The outcome of the latest save, kept where the program can read it after the store is
// gone (the last save runs when the store closes).
struct SaveStatus {
    bool saved = true;                     // nothing waits to be written
    SaveProblem problem = SaveProblem::None;  // why changes wait (None when saved)
    std::string place;                     // the backend's description
    std::string reason;                    // the backend's words for the latest failure
};

class SettingsStore {
public:
    // Nothing is kept between runs.
    static std::unique_ptr<SettingsStore> InMemory();
    // An SQLite file with the default options (see sqlite_settings_backend.h).
    static std::unique_ptr<SettingsStore> OpenFile(const std::filesystem::path& file);

    explicit SettingsStore(std::unique_ptr<SettingsBackend> backend);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A read of an absent key yields the default. A number of the other kind converts when
    // it is exactly that number; anything else yields the default with a warning naming
    // the key (once, until the key is written again).
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    // Reads for loading a counter: a value outside [lowest, highest] is clamped with a
    // warning naming the key.
    int GetIntInRange(std::string_view key, int defaultValue, int lowest, int highest) const;
    float GetFloatInRange(std::string_view key, float defaultValue, float lowest, float highest) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    // A non-finite number is never stored: NaN leaves the entry as it was and an infinity
    // becomes the largest float of its sign, each with a warning.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Every entry, ordered by key.
    std::map<std::string, SettingValue> Entries() const;
    // Replaces every entry by these in one write: afterwards memory and backend hold exactly
    // them, or, when the write fails, both still hold what they held. Floats must be finite.
    WriteOutcome ReplaceAll(const std::map<std::string, SettingValue>& entries);

    // Writes what changed since the last write, never waiting for the backend's upkeep
    // (those changes go with the next save). True when nothing is left pending. After a
    // failed write the next ones wait a growing number of calls (up to 512), so a store
    // that cannot be written is not tried every frame.
    bool Save();
    // Writes now whatever the wait, then lets the backend do its slow upkeep; for moments
    // when no frame waits (the app going to the background).
    bool SaveAndCheckpoint();
    std::filesystem::path BackUpNow(std::string& error);
    std::size_t PendingChangeCount() const { return dirty_.size() + (clearPending_ ? 1 : 0); }
    std::size_t EntryCount() const { return entries_.size(); }

    const SaveStatus& Status() const { return *status_; }
    // The same record, alive after the store: it tells how the final save went.
    std::shared_ptr<const SaveStatus> SharedStatus() const { return status_; }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using EntryMap = std::unordered_map<std::string, SettingValue, KeyHash, std::equal_to<>>;
    using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

    void Set(std::string_view key, SettingValue value);
    void MarkDirty(std::string_view key);
    const SettingValue* Find(std::string_view key) const;
    void WarnOnce(std::string_view key, const std::string& text) const;
    enum class Patience { OneTry, WaitForUpkeep };
    bool Commit(Patience patience);
    WriteOutcome Write(const std::vector<SettingChange>& changes, bool clearFirst, Patience patience);

    std::unique_ptr<SettingsBackend> backend_;
    EntryMap entries_;
    KeySet dirty_;
    bool clearPending_ = false;
    // Keys whose mistyped value was reported; a key leaves when it is written.
    mutable KeySet warnedKeys_;
    std::shared_ptr<SaveStatus> status_ = std::make_shared<SaveStatus>();
    int failedWrites_ = 0;  // in a row
    int savesToSkip_ = 0;
    int busySaves_ = 0;     // in a row
};

}  // namespace Zorvikon
