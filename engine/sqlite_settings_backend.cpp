/*
 * Stores settings as rows of one SQLite table. TryOpen opens and checks the file, sets up logging
 * and prepares the two statements that Write reuses; any failure there ends in Close, so database_
 * is non-null only for a usable store. A damaged file found during construction is moved aside and
 * opening is tried once more. Each Write is one transaction, and the log length reported at its
 * commit decides whether it also runs a checkpoint.
 */
#include "engine/sqlite_settings_backend.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <string_view>
#include <system_error>

#include "engine/log.h"

namespace Zorvikon {
namespace {

// A checkpoint syncs the log and the file to disk, which took from one to over ten
// milliseconds: too slow for a frame. So the log is copied into the file when the app goes
// to the background and when the store closes; only a log that grew this long without
// either (about four megabytes, SQLite's own default) is copied during a frame.
constexpr int kLogPagesBeforeCheckpoint = 1000;

// SQLite calls this after each commit in write-ahead mode with the total number of pages now in
// the log, so the value is stored, not added up.
int CountLogPages(void* pages, sqlite3*, const char*, int pagesInLog)
{
    *static_cast<int*>(pages) = pagesInLog;
    return SQLITE_OK;
}

bool IsDamage(int code)
{
    // Extended result codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267,
    // and 267 & 0xff gives 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Called once per result row. It can only clear the flag, so one bad row is enough, and it returns
// 0 because any other value would make sqlite3_exec abort.
int ReadCheckResult(void* healthy, int columns, char** values, char**)
{
    if (columns < 1 || !values[0] || std::string_view(values[0]) != "ok") *static_cast<bool*>(healthy) = false;
    return 0;
}

std::string TimestampForFileName()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

SqliteSettingsBackend::SqliteSettingsBackend(std::filesystem::path file) : file_(std::move(file))
{
    if (TryOpen() == OpenResult::Damaged) {
        MoveDamagedFileAside();
        TryOpen();
    }
}

SqliteSettingsBackend::~SqliteSettingsBackend() { Close(); }

SqliteSettingsBackend::OpenResult SqliteSettingsBackend::TryOpen()
{
    // A directory that could not be created needs no handling here, because opening the file then
    // fails and is reported below.
    std::error_code ignored;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);

    int code = sqlite3_open_v2(file_.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_extended_result_codes(database_, 1);
        // Lets a statement wait up to 1000 milliseconds for another connection's lock before it
        // fails as busy.
        sqlite3_busy_timeout(database_, 1000);
        // A file that is not a database fails on its first read, which this check is; a
        // damaged one answers with something other than a single "ok".
        bool healthy = true;
        code = sqlite3_exec(database_, "PRAGMA quick_check", &ReadCheckResult, &healthy, nullptr);
        if (code == SQLITE_OK && !healthy) code = SQLITE_CORRUPT;
    }
    // The chain stops at the first step that fails. The table has to exist before Prepare, since
    // SQLite resolves table names while preparing.
    if (code == SQLITE_OK && Execute("PRAGMA journal_mode=WAL") && Execute("PRAGMA synchronous=NORMAL") &&
        Execute("PRAGMA wal_autocheckpoint=0") &&
        Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID") &&
        Prepare()) {
        sqlite3_wal_hook(database_, &CountLogPages, &logPages_);
        openFailureReported_ = false;
        return OpenResult::Opened;
    }
    // A failed step in the chain above leaves code at SQLITE_OK, so the cause is fetched from the
    // connection, which has to happen before Close.
    if (database_ && code == SQLITE_OK) code = sqlite3_extended_errcode(database_);
    std::string reason = sqlite3_errstr(code);
    Close();
    if (IsDamage(code)) return OpenResult::Damaged;
    if (!openFailureReported_)
        Log::Error("Could not open the settings store " + file_.string() + ": " + reason +
                   ". Settings are kept in memory until it can be written.");
    openFailureReported_ = true;
    return OpenResult::Failed;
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

void SqliteSettingsBackend::MoveDamagedFileAside()
{
    std::filesystem::path aside = file_;
    aside += ".damaged-" + TimestampForFileName();
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    // SQLite finds the log and shared-memory files by the database's name, so any left here would
    // be taken as belonging to the fresh file.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path companion = file_;
        companion += suffix;
        std::error_code ignored;
        std::filesystem::remove(companion, ignored);
    }
    if (error)
        Log::Error("The settings store " + file_.string() + " is damaged and could not be moved aside: " +
                   error.message() + ".");
    else
        Log::Error("The settings store " + file_.string() + " was damaged; it was moved to " + aside.string() +
                   " and a fresh store begins.");
}

std::map<std::string, SettingValue> SqliteSettingsBackend::ReadAll()
{
    std::map<std::string, SettingValue> entries;
    if (!database_) return entries;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(database_, "SELECT key, value FROM settings", -1, &select, nullptr) != SQLITE_OK)
        return entries;
    while (sqlite3_step(select) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        // The column has no declared type, so each value comes back as it was bound: 2.0f is
        // written as a double and read as SQLITE_FLOAT, not as an integer. Rows of other types are
        // skipped.
        switch (sqlite3_column_type(select, 1)) {
        case SQLITE_INTEGER: entries[key] = static_cast<int>(sqlite3_column_int64(select, 1)); break;
        case SQLITE_FLOAT: entries[key] = static_cast<float>(sqlite3_column_double(select, 1)); break;
        case SQLITE_TEXT: {
            // The text is fetched before its byte count, so the count describes that same text.
            // Using the count keeps zero bytes inside a value.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            entries[key] = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
            break;
        }
        default: break;
        }
    }
    sqlite3_finalize(select);
    return entries;
}

bool SqliteSettingsBackend::Write(const std::vector<SettingChange>& changes, bool clearFirst)
{
    // A store that is not open is tried again at each write, so saving can start working later in
    // the run.
    if (!database_ && TryOpen() != OpenResult::Opened) return false;
    // Takes the write lock at the start, so a busy database shows up before any row is touched.
    if (!Execute("BEGIN IMMEDIATE")) return false;
    bool ok = !clearFirst || Execute("DELETE FROM settings");
    for (const SettingChange& change : changes) {
        if (!ok) break;
        sqlite3_stmt* statement = change.value ? upsert_ : erase_;
        // SQLITE_STATIC means SQLite does not copy the bytes. The strings belong to changes, which
        // outlives the bindings cleared below.
        sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
        if (change.value) {
            if (const int* number = std::get_if<int>(&*change.value))
                sqlite3_bind_int(statement, 2, *number);
            else if (const float* real = std::get_if<float>(&*change.value))
                sqlite3_bind_double(statement, 2, static_cast<double>(*real));
            else {
                const std::string& text = std::get<std::string>(*change.value);
                sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        // Deleting a key that has no row also ends in SQLITE_DONE, so it counts as success.
        ok = sqlite3_step(statement) == SQLITE_DONE;
        // A stepped statement must be reset before it can be bound again for the next change.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    if (ok && Execute("COMMIT")) {
        // The commit just made has refreshed logPages_ through the hook: at 999 pages nothing
        // happens, at 1000 the log is copied.
        if (logPages_ >= kLogPagesBeforeCheckpoint) Checkpoint();
        return true;
    }
    // Undoes the clear and all changes of this batch, so the caller can send the same batch again.
    Execute("ROLLBACK");
    return false;
}

void SqliteSettingsBackend::Checkpoint()
{
    if (!database_) return;
    // This is only a provisional value; the next commit overwrites it with the log's actual
    // length.
    logPages_ = 0;
    // Passive: copies what no reader still needs and never waits; a later one takes the rest.
    sqlite3_wal_checkpoint_v2(database_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace Zorvikon
