#include "engine/sqlite_settings_backend.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/settings_backups.h"

namespace Zorvikon {
namespace {

namespace fs = std::filesystem;

constexpr int kPageBytes = 4096;
// Commits faster than the background checkpoints (a run without frame pacing) would let
// the log grow without end; at this many times the mark (about 4 MB, where the log was
// once checkpointed in every case) the commit catches up itself.
constexpr int kMarksBeforeCatchingUp = 64;

constexpr int kUpkeepBusyMilliseconds = 2000;

// The first write into a new log, or into one a checkpoint copied whole, starts the log
// over, and that write waits for the disk to take the log's new header. Made by the
// background work after its checkpoint (and by the opening, before any frame), it is no
// frame's commit; a commit that comes between the two starts the log over itself.
//
// The write is the file's application id ("ZORV"), which lives in its first page: it takes
// no table or row of its own, so the store keeps its two pages.
void StartTheLogOver(sqlite3* connection)
{
    if (sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return;
    if (sqlite3_exec(connection, "PRAGMA application_id = 1515147862", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

// SQLite calls this after each commit in write-ahead mode with the total number of pages now in
// the log, so the value is stored, not added up.
int CountLogPages(void* pages, sqlite3*, const char*, int pagesInLog)
{
    *static_cast<int*>(pages) = pagesInLog;
    return SQLITE_OK;
}

// SQLite's words for a failure, with the system's when it has them ("disk I/O error (No
// space left on device)").
std::string ReasonOf(sqlite3* database, int code)
{
    std::string reason = database && sqlite3_extended_errcode(database) == code ? sqlite3_errmsg(database)
                                                                                 : sqlite3_errstr(code);
    const int systemError = database ? sqlite3_system_errno(database) : 0;
    if (systemError != 0) reason += std::string(" (") + std::strerror(systemError) + ")";
    return reason;
}

SaveProblem ProblemOf(sqlite3* database, int code)
{
    return IsDiskFullCode(code, database ? sqlite3_system_errno(database) : 0) ? SaveProblem::DiskFull
                                                                               : SaveProblem::NotWritable;
}

bool HasEntries(sqlite3* database)
{
    sqlite3_stmt* any = nullptr;
    const bool found = sqlite3_prepare_v2(database, "SELECT 1 FROM settings LIMIT 1", -1, &any, nullptr) == SQLITE_OK &&
                       sqlite3_step(any) == SQLITE_ROW;
    sqlite3_finalize(any);
    return found;
}

std::string Entries(std::size_t count) { return std::to_string(count) + (count == 1 ? " entry" : " entries"); }

// The error line of a salvage, from what was read and what a backup added.
std::string SalvageMessage(const fs::path& file, bool foreign, const std::string& reason, std::size_t read,
                           bool lostRows, const std::optional<RestoredBackup>& backup, const fs::path& aside)
{
    const std::string what = "The settings store " + file.string() +
                             (foreign ? " was not laid out as this program makes it (" : " was damaged (") + reason + ")";
    const std::string moved = "the " + std::string(foreign ? "" : "damaged ") + "file was moved to " + aside.string();
    if (backup && read == 0)
        return what + " and nothing could be read from it; the backup " + backup->file.string() + " (" +
               Entries(backup->rows.size()) + ") was restored and " + moved + ".";
    if (backup)
        return what + "; " + Entries(read) + " could be read from it, the rest came from the backup " +
               backup->file.string() + ", and " + moved + ".";
    if (read == 0) return what + " and nothing could be read from it; " + moved + " and a fresh store begins.";
    return what + "; its " + Entries(read) + " that could be read were kept in a fresh store" +
           (lostRows ? " (the rest were lost, and no backup could be read)" : "") + ", and " + moved + ".";
}

}  // namespace

SqliteSettingsBackend::SqliteSettingsBackend(fs::path file, SqliteStoreOptions options)
    : file_(std::move(file)), options_(std::move(options))
{
    if (!options_.clock) options_.clock = std::make_shared<SystemClock>();
    if (!options_.backupFolder.empty())
        backups_ = std::make_unique<SettingsBackups>(options_.backupFolder, file_.stem().string(), options_.backupsKept);
    jobs_ = options_.upkeep ? std::move(options_.upkeep) : BackgroundJobs::Start();
    Open();
}

SqliteSettingsBackend::~SqliteSettingsBackend()
{
    // A first day's progress gets its copy as the store closes.
    BackUpIfDue();
    // The background connection closes first, so this one is the last and folds the log
    // into the file as it closes.
    jobs_->Post([this] { upkeep_.reset(); });
    jobs_.reset();
    LogReports();
    Close();
}

// ---- opening --------------------------------------------------------------------------

void SqliteSettingsBackend::Open()
{
    FinishSalvageInterruptedByAKill();
    const OpenAttempt attempt = TryOpenWritable();
    switch (attempt.result) {
    case OpenResult::Opened:
        LoadFromDatabase();
        StartTheLogAfresh();
        BackUpIfDue();
        return;
    case OpenResult::Damaged:
    case OpenResult::Foreign: Salvage(attempt); return;
    case OpenResult::Unavailable: LoadReadOnly(attempt.reason); return;
    }
}

SqliteSettingsBackend::OpenAttempt SqliteSettingsBackend::TryOpenWritable()
{
    std::error_code ignored;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ignored);

    int code = SQLITE_OK;
    SqliteConnection connection = OpenSqliteFile(file_, SqliteOpenMode::ReadWrite, code);
    if (!connection) return {OpenResult::Unavailable, sqlite3_errstr(code)};
    sqlite3* database = connection.get();
    if (sqlite3_db_readonly(database, "main") == 1) return {OpenResult::Unavailable, "the file is read-only"};
    // No busy handler: a frame's commit that meets the background work's write does not
    // wait for it (see Write).

    // A file that is not a database fails on its first read, which this check is.
    code = QuickCheck(database);
    if (IsDamageCode(code)) return {OpenResult::Damaged, sqlite3_errstr(code)};
    if (code != SQLITE_OK) return {OpenResult::Unavailable, ReasonOf(database, code), false, ProblemOf(database, code)};
    const ShapeCheck shape = CheckShape(database);
    if (shape.code != SQLITE_OK)
        return {IsDamageCode(shape.code) ? OpenResult::Damaged : OpenResult::Unavailable, ReasonOf(database, shape.code),
                false, ProblemOf(database, shape.code)};
    if (shape.shape == StoreShape::Foreign) return {OpenResult::Foreign, shape.detail, shape.valueColumnIsText};

    // A new file gets its table before the log starts, so the file has the pages it works
    // in from the first: a checkpoint that must grow the file fails on a full disk.
    database_ = connection.release();
    std::string journalMode;
    const bool configured =
        Execute(kSettingsTableSql) &&
        sqlite3_exec(
            database_, "PRAGMA journal_mode=WAL",
            [](void* out, int columns, char** values, char**) {
                if (columns > 0 && values[0]) *static_cast<std::string*>(out) = values[0];
                return 0;
            },
            &journalMode, nullptr) == SQLITE_OK &&
        journalMode == "wal" && Execute("PRAGMA synchronous=NORMAL") && Execute("PRAGMA wal_autocheckpoint=0") &&
        // The log is cut back to this size whenever it starts over, so a burst of large
        // writes does not keep its space.
        Execute(("PRAGMA journal_size_limit=" +
                 std::to_string(2 * std::max(options_.logPagesBeforeCheckpoint, 1) * kPageBytes))
                    .c_str()) &&
        Prepare();
    if (!configured) {
        const int failure = sqlite3_extended_errcode(database_);
        OpenAttempt attempt{OpenResult::Unavailable,
                            journalMode.empty() || journalMode == "wal" ? ReasonOf(database_, failure)
                                                                         : "its log could not be started",
                            false, ProblemOf(database_, failure)};
        Close();
        return attempt;
    }
    sqlite3_wal_hook(database_, &CountLogPages, &logPages_);
    return {OpenResult::Opened, {}};
}

void SqliteSettingsBackend::LoadFromDatabase()
{
    StoreRows read = ReadStoreRows(database_);
    for (const std::string& row : read.skipped)
        Log::Warning("The settings store " + file_.string() + " has " + row + "; it is skipped.");
    if (!read.complete)
        Log::Warning("The settings store " + file_.string() + " could not be read to its end; " +
                     Entries(read.rows.size()) + " were read.");
    loaded_ = std::move(read.rows);
}

void SqliteSettingsBackend::LoadReadOnly(const std::string& reason)
{
    bool read = false;
    std::error_code probe;
    // With the log: read-only; without it (a log that cannot be opened): the file alone.
    for (SqliteOpenMode mode : {SqliteOpenMode::ReadOnly, SqliteOpenMode::Immutable}) {
        if (read || !fs::is_regular_file(file_, probe)) break;
        int code = SQLITE_OK;
        SqliteConnection connection = OpenSqliteFile(file_, mode, code);
        if (!connection) continue;
        const ShapeCheck shape = CheckShape(connection.get());
        if (shape.code != SQLITE_OK || !(shape.shape == StoreShape::Ours || shape.hasKeyAndValue)) continue;
        StoreRows rows = ReadStoreRows(connection.get(), {shape.valueColumnIsText, false});
        if (!rows.complete && rows.rows.empty()) continue;
        loaded_ = std::move(rows.rows);
        read = true;
    }
    Log::Error("Could not open the settings store " + file_.string() + " for writing: " + reason + ". " +
               (read ? "The saved progress was read from it; changes" : "Changes") +
               " are kept in memory until it can be written.");
}

void SqliteSettingsBackend::Salvage(const OpenAttempt& attempt)
{
    StoreRows salvaged;
    {
        int code = SQLITE_OK;
        SqliteConnection connection = OpenSqliteFile(file_, SqliteOpenMode::ReadWrite, code);
        if (!connection) connection = OpenSqliteFile(file_, SqliteOpenMode::ReadOnly, code);
        const ShapeCheck shape = connection ? CheckShape(connection.get()) : ShapeCheck{};
        if (connection && shape.code == SQLITE_OK && (shape.shape == StoreShape::Ours || shape.hasKeyAndValue))
            salvaged = ReadStoreRows(connection.get(), {shape.valueColumnIsText, attempt.result == OpenResult::Damaged});
    }
    for (const std::string& row : salvaged.skipped)
        Log::Warning("The settings store " + file_.string() + " has " + row + "; it is skipped.");

    // Rows lost to the damage come from the newest backup; what could be read is newer.
    const bool lostRows = !salvaged.complete || !salvaged.skipped.empty();
    std::optional<RestoredBackup> backup;
    if (lostRows && backups_) backup = backups_->NewestReadable();
    std::map<std::string, StoredValue> rows = backup ? backup->rows : std::map<std::string, StoredValue>{};
    for (const auto& [key, value] : salvaged.rows) rows[key] = value;

    // The fresh file is complete before the damaged one moves, and a kill in between is
    // finished at the next start.
    const bool foreign = attempt.result == OpenResult::Foreign;
    const fs::path fresh = CompanionOf(file_, ".salvaged");
    std::string error;
    fs::path aside;
    std::error_code renameError;
    if (WriteFreshStore(fresh, rows, error)) {
        aside = MoveStoreAside(file_, FileStamp(options_.clock->LocalNow()), error);
        if (!aside.empty()) fs::rename(fresh, file_, renameError);
    }
    if (aside.empty() || renameError) {
        if (renameError) error = renameError.message();
        std::error_code ignored;
        fs::remove(fresh, ignored);
        loaded_ = std::move(rows);
        Log::Error("The settings store " + file_.string() + (foreign ? " is not laid out as this program makes it (" : " is damaged (") +
                   attempt.reason + ") and could not be replaced: " + error + ". The " + Entries(loaded_.size()) +
                   " read from it are kept in memory; the file is left as it is.");
        return;
    }
    Log::Error(SalvageMessage(file_, foreign, attempt.reason, salvaged.rows.size(), lostRows, backup, aside));
    if (TryOpenWritable().result == OpenResult::Opened) {
        LoadFromDatabase();
        StartTheLogAfresh();
        BackUpIfDue();
    } else {
        loaded_ = std::move(rows);
    }
}

void SqliteSettingsBackend::StartTheLogAfresh()
{
    // Before the first frame: a log a killed process left is folded into the file, and the
    // log is started, so no frame's commit is the first write into it.
    int inLog = 0;
    int copied = 0;
    if (sqlite3_wal_checkpoint_v2(database_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &inLog, &copied) == SQLITE_OK &&
        copied == inLog)
        StartTheLogOver(database_);
}

void SqliteSettingsBackend::FinishSalvageInterruptedByAKill()
{
    const fs::path fresh = CompanionOf(file_, ".salvaged");
    std::error_code probe;
    if (!fs::exists(fresh, probe)) return;
    if (fs::exists(file_, probe))
        fs::remove(fresh, probe);  // the damaged file had not moved yet: the salvage runs again
    else
        fs::rename(fresh, file_, probe);
}

void SqliteSettingsBackend::Close()
{
    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // unfinalized ones. Finalizing a null statement does nothing, so this also works after a
    // partly completed open.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (database_) sqlite3_close(database_);
    database_ = nullptr;
}

bool SqliteSettingsBackend::Execute(const char* sql)
{
    return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteSettingsBackend::Prepare()
{
    return sqlite3_prepare_v2(database_,
                              "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                              "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                              -1, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(database_, "DELETE FROM settings WHERE key = ?1", -1, &erase_, nullptr) == SQLITE_OK;
}

// ---- writing --------------------------------------------------------------------------

WriteOutcome SqliteSettingsBackend::Write(const std::vector<SettingChange>& changes, bool clearFirst)
{
    LogReports();
    if (!database_) {
        // A store that was damaged is not salvaged while the program runs: what it holds
        // in memory is newer than anything in the file.
        OpenAttempt attempt = TryOpenWritable();
        if (attempt.result != OpenResult::Opened) return {attempt.problem, attempt.reason};
    }
    // Busy: the background work is starting the log over (a write that waits for the
    // disk); this commit gives way and its changes go with the next one.
    WriteOutcome outcome = Apply(changes, clearFirst);
    if (outcome.problem == SaveProblem::DiskFull) {
        FreeLogSpace();
        outcome = Apply(changes, clearFirst);
    }
    if (!outcome.Written()) {
        // Anything but a full disk or a busy moment may have left the connection unusable;
        // the next try opens afresh.
        if (outcome.problem == SaveProblem::NotWritable) Close();
        return outcome;
    }
    if (logPages_ >= kMarksBeforeCatchingUp * options_.logPagesBeforeCheckpoint)
        CatchUpWithTheLog();
    else if (logPages_ >= options_.logPagesBeforeCheckpoint)
        ScheduleCheckpoint();
    return outcome;
}

WriteOutcome SqliteSettingsBackend::Apply(const std::vector<SettingChange>& changes, bool clearFirst)
{
    if (!Execute("BEGIN IMMEDIATE")) return Failure();
    bool ok = !clearFirst || Execute("DELETE FROM settings");
    for (const SettingChange& change : changes) {
        if (!ok) break;
        sqlite3_stmt* statement = change.value ? upsert_ : erase_;
        sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
        std::optional<StoredValue> stored;
        if (change.value) {
            stored = ToStoredValue(*change.value);
            BindStoredValue(statement, 2, *stored);
        }
        ok = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    if (ok && Execute("COMMIT")) return {};
    WriteOutcome failure = Failure();
    Execute("ROLLBACK");
    return failure;
}

WriteOutcome SqliteSettingsBackend::Failure()
{
    const int code = sqlite3_extended_errcode(database_);
    if ((code & 0xff) == SQLITE_BUSY) return {SaveProblem::Busy, "the store is busy"};
    return {ProblemOf(database_, code), ReasonOf(database_, code)};
}

void SqliteSettingsBackend::FreeLogSpace()
{
    // Once the log is folded into the file it starts over and is cut to nothing, which
    // is often all the room the next write needs. This waits for the disk (and for a
    // background checkpoint under way), but only on the way out of a failure.
    jobs_->WaitUntilIdle();
    sqlite3_wal_checkpoint_v2(database_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void SqliteSettingsBackend::CatchUpWithTheLog()
{
    // With no commit in between, the writer's own checkpoint copies the whole log, so the
    // next commit starts it over.
    jobs_->WaitUntilIdle();
    sqlite3_wal_checkpoint_v2(database_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

// ---- background work -------------------------------------------------------------------

void SqliteSettingsBackend::Checkpoint()
{
    LogReports();
    if (!database_) return;
    ScheduleCheckpoint();
    BackUpIfDue();
}

void SqliteSettingsBackend::ScheduleCheckpoint()
{
    if (checkpointQueued_.exchange(true)) return;
    jobs_->Post([this] {
        checkpointQueued_ = false;
        // Passive: copies what no reader still needs and never waits on the writer.
        sqlite3* connection = UpkeepConnection();
        int inLog = 0;
        int copied = 0;
        if (connection &&
            sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, &inLog, &copied) == SQLITE_OK &&
            inLog > 0 && copied == inLog)
            StartTheLogOver(connection);
    });
}

void SqliteSettingsBackend::BackUpIfDue()
{
    if (!backups_ || !options_.dailyBackups || !database_) return;
    const DateTime now = options_.clock->LocalNow();
    jobs_->Post([this, now] {
        if (!backups_->DueOn(now)) return;
        sqlite3* source = UpkeepConnection();
        // An empty store (a first start, a reset) is no copy worth a place among the few kept.
        if (source && !HasEntries(source)) return;
        std::string error = "the store could not be opened for the copy";
        if (source && !backups_->Take(source, now, error).empty()) return;
        Report(LogLevel::Warning, "No backup of the settings store " + file_.string() + " could be made in " +
                                      backups_->Folder().string() + ": " + error + ".");
    });
}

fs::path SqliteSettingsBackend::BackUpNow(std::string& error)
{
    if (!backups_) {
        error = "no backup folder is set";
        return {};
    }
    if (!database_) {
        error = "the store is not open for writing";
        return {};
    }
    const DateTime now = options_.clock->LocalNow();
    fs::path taken;
    std::string jobError = "the store could not be opened for the copy";
    jobs_->Post([&] {
        if (sqlite3* source = UpkeepConnection()) taken = backups_->Take(source, now, jobError);
    });
    jobs_->WaitUntilIdle();
    if (taken.empty()) error = jobError;
    return taken;
}

void SqliteSettingsBackend::WaitForUpkeep()
{
    jobs_->WaitUntilIdle();
    LogReports();
}

sqlite3* SqliteSettingsBackend::UpkeepConnection()
{
    if (!upkeep_) {
        int code = SQLITE_OK;
        upkeep_ = OpenSqliteFile(file_, SqliteOpenMode::ReadWrite, code);
        if (upkeep_) {
            sqlite3_busy_timeout(upkeep_.get(), kUpkeepBusyMilliseconds);
            // A connection learns that the file keeps a log only once it reads; until then
            // its checkpoints do nothing.
            if (sqlite3_exec(upkeep_.get(), "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK)
                upkeep_.reset();
        }
    }
    return upkeep_.get();
}

void SqliteSettingsBackend::Report(LogLevel level, std::string text)
{
    {
        std::lock_guard<std::mutex> lock(reportsMutex_);
        reports_.push_back({level, std::move(text)});
    }
    hasReports_ = true;
}

void SqliteSettingsBackend::LogReports()
{
    // Log lines are written on the store's own thread only.
    if (!hasReports_.exchange(false)) return;
    std::vector<LogLine> reports;
    {
        std::lock_guard<std::mutex> lock(reportsMutex_);
        reports.swap(reports_);
    }
    for (const LogLine& line : reports) Log::Write(line.level, line.text);
}

// Beside the backend, so that a build with another kind of store (the browser's) swaps
// this one file.
std::unique_ptr<SettingsStore> SettingsStore::OpenFile(const std::filesystem::path& file)
{
    return std::make_unique<SettingsStore>(std::make_unique<SqliteSettingsBackend>(file));
}

}  // namespace Zorvikon
