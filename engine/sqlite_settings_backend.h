// Settings kept in an SQLite file: one table of (key, value) rows whose value column keeps
// its own type. Write-ahead logging with normal syncing survives the process being killed
// at any moment.
//
// Opening never loses readable progress: a damaged file, or one that is not laid out as
// ours, has every readable row salvaged into a fresh file before it is set aside under a
// name of its own; when rows were lost the newest readable backup fills in what is
// missing. A file that cannot be written is read as it is, and writes are tried again
// later (the store spaces the tries out).
//
// Only the frame's commit runs on the caller's thread. Checkpoints (copying the log into
// the file, which waits for the disk), the write that starts the log over after one (it
// waits for the disk too) and backups run on a thread of the backend, with a connection
// of their own; a commit that meets that write gives way (Busy) instead of waiting. The
// log is checkpointed every 16 pages, so it stays short, and a write that finds the disk
// full checkpoints at once to free the log's space and tries again.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/background_jobs.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/sqlite_store_file.h"

namespace Zorvikon {

class SettingsBackups;

struct SqliteStoreOptions {
    // Backups go here (none when empty), the newest `backupsKept` of them kept: one a day
    // when `dailyBackups`, and those asked for with BackUpNow.
    std::filesystem::path backupFolder;
    int backupsKept = 3;
    bool dailyBackups = true;
    // Names files set aside and backups, and decides which day it is.
    std::shared_ptr<const Clock> clock;  // default: the system clock
    // A checkpoint is asked for once the log holds this many pages (of 4 KB).
    int logPagesBeforeCheckpoint = 16;
    // Where checkpoints and backups run. Default: a thread of the backend's own
    // (BackgroundJobs::Start()); BackgroundJobs::Inline() runs them in the writing thread.
    std::unique_ptr<BackgroundJobs> upkeep;
};

class SqliteSettingsBackend final : public SettingsBackend {
public:
    explicit SqliteSettingsBackend(std::filesystem::path file, SqliteStoreOptions options = {});
    ~SqliteSettingsBackend() override;

    // What was read when the store opened.
    std::map<std::string, StoredValue> ReadAll() override { return loaded_; }
    WriteOutcome Write(const std::vector<SettingChange>& changes, bool clearFirst) override;
    std::string Describe() const override { return file_.string(); }
    void Checkpoint() override;
    std::filesystem::path BackUpNow(std::string& error) override;

    // Open for writing.
    bool IsWritable() const { return database_ != nullptr; }
    void WaitForUpkeep() override;

private:
    enum class OpenResult { Opened, Damaged, Foreign, Unavailable };
    struct OpenAttempt {
        OpenResult result = OpenResult::Unavailable;
        std::string reason;
        bool valueColumnIsText = false;
        SaveProblem problem = SaveProblem::NotWritable;  // when Unavailable
    };

    void Open();
    OpenAttempt TryOpenWritable();
    void LoadReadOnly(const std::string& reason);
    void Salvage(const OpenAttempt& attempt);
    void FinishSalvageInterruptedByAKill();
    void StartTheLogAfresh();
    void LoadFromDatabase();
    void Close();
    bool Execute(const char* sql);
    bool Prepare();
    WriteOutcome Apply(const std::vector<SettingChange>& changes, bool clearFirst);
    WriteOutcome Failure();
    void FreeLogSpace();
    void CatchUpWithTheLog();

    // Background work; its connection and its log lines belong to it.
    void ScheduleCheckpoint();
    void BackUpIfDue();
    sqlite3* UpkeepConnection();
    void Report(LogLevel level, std::string text);
    void LogReports();

    std::filesystem::path file_;
    SqliteStoreOptions options_;
    std::unique_ptr<SettingsBackups> backups_;
    std::map<std::string, StoredValue> loaded_;
    sqlite3* database_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    int logPages_ = 0;  // pages in the log after the last commit

    SqliteConnection upkeep_;  // used only by background jobs
    std::atomic<bool> checkpointQueued_{false};
    std::mutex reportsMutex_;
    std::vector<LogLine> reports_;
    std::atomic<bool> hasReports_{false};
    std::unique_ptr<BackgroundJobs> jobs_;  // last: its thread stops first
};

}  // namespace Zorvikon
