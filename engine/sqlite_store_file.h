// The settings store's SQLite file as a thing on disk: opening it in the ways it can be
// opened, telling whether it is ours, reading every row that can be read, writing a fresh
// file and setting a damaged one aside. Shared by the store, its salvage and its backups.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/settings_values.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Zorvikon {

struct SqliteCloser {
    void operator()(sqlite3* database) const;
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;

enum class SqliteOpenMode {
    ReadWrite,  // created when missing
    ReadOnly,   // never written, log included
    Immutable,  // the main file alone, without locks or log: the last resort for reading
};

// Empty when the file could not be opened; `code` is SQLite's result either way.
SqliteConnection OpenSqliteFile(const std::filesystem::path& file, SqliteOpenMode mode, int& code);

// The one table of the store, as this program creates it.
inline constexpr const char* kSettingsTableSql =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

bool IsDamageCode(int code);
bool IsDiskFullCode(int code, int systemError);

// SQLite's `quick_check`: SQLITE_OK when healthy, SQLITE_CORRUPT when it found damage, or
// the error that stopped it (SQLITE_NOTADB for a file that is no database at all).
int QuickCheck(sqlite3* database);

enum class StoreShape {
    Ours,     // the settings table as this program makes it
    Empty,    // no table at all: a new file
    Foreign,  // anything else
};
struct ShapeCheck {
    StoreShape shape = StoreShape::Empty;
    int code = 0;                    // SQLITE_OK unless the check itself failed
    bool hasKeyAndValue = false;     // a settings table with key and value columns exists
    bool valueColumnIsText = false;  // ... and its value column turns numbers into text
    std::string detail;              // what is foreign about it
};
ShapeCheck CheckShape(sqlite3* database);

struct StoreRows {
    std::map<std::string, StoredValue> rows;
    std::vector<std::string> skipped;  // one description per row that could not be read
    bool complete = false;             // the read reached the end of the table
};
struct RowReading {
    // A text that is exactly how SQLite writes a number into a text column is that number.
    bool numbersMayBeText = false;
    // The file is damaged: bytes it lost read as zeros, so a key or a text with a NUL in
    // it lies in the damage and its row is skipped.
    bool damaged = false;
};
// Every (text key, value) row of the settings table.
StoreRows ReadStoreRows(sqlite3* database, RowReading reading = {});

// Binds a value to a statement's parameter.
void BindStoredValue(sqlite3_stmt* statement, int parameter, const StoredValue& value);

// Writes a complete store with these rows at `file` (replacing whatever is there) and
// closes it, so it is one self-contained file. False with SQLite's words in `error`.
bool WriteFreshStore(const std::filesystem::path& file, const std::map<std::string, StoredValue>& rows,
                     std::string& error);

// "20251223-140501": the local moment in names of files.
std::string FileStamp(const DateTime& localNow);

// Moves the file (and its log) to "<file>.damaged-<stamp>", with "-2", "-3", ... when
// that name is taken, and removes its shared-memory index. The new name, or empty with
// the reason in `error`.
std::filesystem::path MoveStoreAside(const std::filesystem::path& file, const std::string& stamp, std::string& error);

// A companion of the store file: "-wal", "-shm", ".salvaged".
std::filesystem::path CompanionOf(const std::filesystem::path& file, const char* suffix);

}  // namespace Zorvikon
