// The key-value settings store: typed entries (integer, 32-bit float, text) read and
// written in memory, and written through to a backend in one batch at the end of each
// frame, on `Save` and on shutdown. A failed batch keeps its changes for the next try.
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
#include <variant>
#include <vector>

namespace Zorvikon {

using SettingValue = std::variant<int, float, std::string>;

struct SettingChange {
    std::string key;
    std::optional<SettingValue> value;  // empty: the entry is deleted
};

// Where entries are kept between runs.
class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;
    virtual std::map<std::string, SettingValue> ReadAll() = 0;
    // Applies the whole batch or nothing; clearFirst deletes every entry before the batch.
    virtual bool Write(const std::vector<SettingChange>& changes, bool clearFirst) = 0;
    // Names the place for log lines ("/home/me/.local/share/glowpost/settings.db").
    virtual std::string Describe() const = 0;
    // Slow upkeep that needs the disk (moving a log into the main file), asked for at moments
    // when no frame waits on it.
    virtual void Checkpoint() {}
};

class SettingsStore {
public:
    // Nothing is kept between runs.
    static std::unique_ptr<SettingsStore> InMemory();
    // An SQLite file; a damaged file is moved aside and a fresh store begins.
    static std::unique_ptr<SettingsStore> OpenFile(const std::filesystem::path& file);

    explicit SettingsStore(std::unique_ptr<SettingsBackend> backend);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A read of an absent key, or of a key holding another type, yields the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes what changed since the last write. True when nothing is left pending.
    bool Save();
    // Saves, then lets the backend do its slow upkeep; for moments when no frame waits (the
    // app going to the background).
    bool SaveAndCheckpoint();
    std::size_t PendingChangeCount() const { return dirty_.size() + (clearPending_ ? 1 : 0); }
    std::size_t EntryCount() const { return entries_.size(); }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using EntryMap = std::unordered_map<std::string, SettingValue, KeyHash, std::equal_to<>>;

    void Set(std::string_view key, SettingValue value);
    void MarkDirty(std::string_view key);
    const SettingValue* Find(std::string_view key) const;

    std::unique_ptr<SettingsBackend> backend_;
    EntryMap entries_;
    std::unordered_set<std::string, KeyHash, std::equal_to<>> dirty_;
    bool clearPending_ = false;
    bool failureReported_ = false;
};

}  // namespace Zorvikon
