// Settings kept in an SQLite file: one table of (key, value) rows whose value column keeps
// its own type. Write-ahead logging with normal syncing survives the process being killed
// at any moment; a file that is not a readable store is moved aside, never overwritten.
// The log is copied into the file (a checkpoint) on request and when the store closes, and
// during a write only once it grew long: a checkpoint waits for the disk.
#pragma once

#include <filesystem>
#include <string>

#include "engine/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Zorvikon {

class SqliteSettingsBackend final : public SettingsBackend {
public:
    explicit SqliteSettingsBackend(std::filesystem::path file);
    ~SqliteSettingsBackend() override;

    std::map<std::string, SettingValue> ReadAll() override;
    bool Write(const std::vector<SettingChange>& changes, bool clearFirst) override;
    std::string Describe() const override { return file_.string(); }
    void Checkpoint() override;

    bool IsOpen() const { return database_ != nullptr; }

private:
    enum class OpenResult { Opened, Damaged, Failed };

    OpenResult TryOpen();
    void Close();
    void MoveDamagedFileAside();
    bool Execute(const char* sql);
    bool Prepare();

    std::filesystem::path file_;
    sqlite3* database_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    bool openFailureReported_ = false;
    int logPages_ = 0;  // pages in the log after the last commit
};

}  // namespace Zorvikon
