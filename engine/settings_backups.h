// Backups of the settings store: whole copies taken with SQLite's online backup into a
// folder of their own, named after the moment they were taken
// ("settings-20251223-140501-1.db"), checked before they count, the newest few kept.
// Taking one touches only the source connection and the folder, so it may run off the
// main thread; the rest runs where the store opens.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/settings_values.h"

struct sqlite3;

namespace Zorvikon {

struct RestoredBackup {
    std::filesystem::path file;
    std::map<std::string, StoredValue> rows;
};

class SettingsBackups {
public:
    // Copies of the store whose file is named `stem` + ".db" ("settings").
    SettingsBackups(std::filesystem::path folder, std::string stem, int kept);

    const std::filesystem::path& Folder() const { return folder_; }

    // Copies what `source` holds into a new backup named after `localNow`, checks the copy,
    // and only then removes the oldest beyond the number kept. The copy's path, or empty
    // with the reason in `error`.
    std::filesystem::path Take(sqlite3* source, const DateTime& localNow, std::string& error) const;
    // True when no backup was taken on the day of `localNow`.
    bool DueOn(const DateTime& localNow) const;
    // The newest backup that reads whole, with its rows.
    std::optional<RestoredBackup> NewestReadable() const;
    // Newest first.
    std::vector<std::filesystem::path> List() const;

private:
    struct Entry {
        std::string stamp;  // "20251223-140501"
        int serial = 0;
        std::filesystem::path file;
    };
    std::vector<Entry> Entries() const;  // newest first
    void RemoveBeyondKept() const;

    std::filesystem::path folder_;
    std::string stem_;
    int kept_;
};

}  // namespace Zorvikon
