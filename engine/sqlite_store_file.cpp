/*
 * Nothing here keeps state between calls: each function works on a path or on a connection handed
 * in. A connection from OpenSqliteFile is borrowed by QuickCheck, CheckShape and ReadStoreRows,
 * and the row map the last one fills has the form WriteFreshStore takes, so rows can go from an
 * old file into a new one. Failures come back as SQLite codes, a flag or an error text.
 * WriteFreshStore deletes what lies at its path, so a file worth keeping has to be moved away
 * first, as MoveStoreAside does.
 */
#include "engine/sqlite_store_file.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace Zorvikon {
namespace {

// SQLite's URI form of a path: everything but plain characters percent-encoded, so a
// folder named "a?b" or "50%" stays a folder name.
std::string FileUri(const std::filesystem::path& file, const char* query)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (char character : file.string()) {
        // Plain char may be signed: a UTF-8 byte such as 0xC3 would then be negative, which
        // std::isalnum does not accept and which would index outside the hex digits.
        const auto c = static_cast<unsigned char>(character);
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            // '?' is 0x3F: the high four bits give '3', the low four 'F', so it becomes "%3F".
            // Left bare, it would start the query early.
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?" + query;
}

std::string Upper(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// SQLite's rule for the affinity of a declared column type: "INT" first, then text.
bool HasTextAffinity(const std::string& declaredType)
{
    const std::string type = Upper(declaredType);
    // A type with both words, such as "CHARINT", has integer affinity, so this test has to come
    // before the text ones.
    if (type.find("INT") != std::string::npos) return false;
    return type.find("CHAR") != std::string::npos || type.find("CLOB") != std::string::npos ||
           type.find("TEXT") != std::string::npos;
}

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    // Text first, length second: the first call may convert the value to UTF-8, and the length
    // then counts that form. Passing the length keeps zero bytes inside the text, which
    // ReadStoreRows looks for in damaged files.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// A text column keeps numbers as SQLite writes them: integers in plain digits, reals with
// "%!.15g". Only a text that is exactly that form reads back as the number.
std::optional<StoredValue> NumberWrittenAsText(sqlite3_stmt* statement, int column, const std::string& text)
{
    // SQLite converts the leading digits and ignores the rest, so the number is written out again
    // and compared. "12" gives 12 and matches; "007" gives 7, which matches neither as "7" nor as
    // "7.0", so it stays text. "0.5" fails as the integer 0 and matches as a real.
    const sqlite3_int64 whole = sqlite3_column_int64(statement, column);
    if (std::to_string(whole) == text) return StoredValue(static_cast<std::int64_t>(whole));
    const double real = sqlite3_column_double(statement, column);
    // The "!" keeps a decimal point, so 2.0 is written "2.0". The result is null when memory runs
    // out, and the value then stays text.
    char* canonical = sqlite3_mprintf("%!.15g", real);
    const bool same = canonical && text == canonical;
    sqlite3_free(canonical);
    if (same) return StoredValue(real);
    return std::nullopt;
}

std::string DescribeKeyless(int type)
{
    switch (type) {
    case SQLITE_NULL: return "a row without a key (NULL)";
    case SQLITE_BLOB: return "a row whose key is binary data";
    default: return "a row whose key is a number, not a text";
    }
}

}  // namespace

// sqlite3_close refuses while a statement is still unfinalized, and its result is dropped here, so
// statements have to be finalized before their connection goes.
void SqliteCloser::operator()(sqlite3* database) const { sqlite3_close(database); }

SqliteConnection OpenSqliteFile(const std::filesystem::path& file, SqliteOpenMode mode, int& code)
{
    sqlite3* database = nullptr;
    switch (mode) {
    case SqliteOpenMode::ReadWrite:
        code = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        break;
    case SqliteOpenMode::ReadOnly:
        code = sqlite3_open_v2(FileUri(file, "mode=ro").c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                               nullptr);
        break;
    case SqliteOpenMode::Immutable:
        code = sqlite3_open_v2(FileUri(file, "immutable=1").c_str(), &database,
                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        break;
    }
    // SQLite usually hands out a handle even when opening fails. Owning it before the code is
    // looked at closes it on the early return.
    SqliteConnection connection(database);
    if (code != SQLITE_OK) return nullptr;
    sqlite3_extended_result_codes(database, 1);
    return connection;
}

bool IsDamageCode(int code)
{
    // Connections opened here return extended codes, which hold the primary code in their low
    // byte: SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsDiskFullCode(int code, int systemError)
{
    // An I/O error code does not say that space ran out, so the errno passed along is looked at
    // too: a full disk or a used-up quota.
    return (code & 0xff) == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT;
}

int QuickCheck(sqlite3* database)
{
    bool healthy = true;
    const auto readResult = [](void* out, int columns, char** values, char**) {
        if (columns < 1 || !values[0] || std::string_view(values[0]) != "ok") *static_cast<bool*>(out) = false;
        return 0;
    };
    if (sqlite3_exec(database, "PRAGMA quick_check", readResult, &healthy, nullptr) != SQLITE_OK)
        return sqlite3_extended_errcode(database);
    return healthy ? SQLITE_OK : SQLITE_CORRUPT;
}

ShapeCheck CheckShape(sqlite3* database)
{
    ShapeCheck check;
    sqlite3_stmt* columns = nullptr;
    check.code = sqlite3_prepare_v2(database, "PRAGMA table_info(settings)", -1, &columns, nullptr);
    if (check.code != SQLITE_OK) return check;
    struct Column {
        std::string name, type;
        bool notNull, key;
    };
    std::vector<Column> found;
    int step = SQLITE_OK;
    while ((step = sqlite3_step(columns)) == SQLITE_ROW)
        found.push_back({ColumnText(columns, 1), ColumnText(columns, 2), sqlite3_column_int(columns, 3) != 0,
                         sqlite3_column_int(columns, 5) != 0});
    sqlite3_finalize(columns);
    if (step != SQLITE_DONE) {
        check.code = sqlite3_extended_errcode(database);
        return check;
    }

    if (found.empty()) {
        sqlite3_stmt* tables = nullptr;
        check.code = sqlite3_prepare_v2(database, "SELECT count(*) FROM sqlite_schema", -1, &tables, nullptr);
        if (check.code == SQLITE_OK && sqlite3_step(tables) == SQLITE_ROW) {
            if (sqlite3_column_int(tables, 0) > 0) {
                check.shape = StoreShape::Foreign;
                check.detail = "it holds other tables and no settings";
            }
        } else if (check.code == SQLITE_OK) {
            check.code = sqlite3_extended_errcode(database);
        }
        sqlite3_finalize(tables);
        return check;
    }

    const Column* key = nullptr;
    const Column* value = nullptr;
    for (const Column& column : found) {
        if (column.name == "key") key = &column;
        if (column.name == "value") value = &column;
    }
    // Set for foreign layouts too, since ReadStoreRows needs just these two columns and a foreign
    // table may still be readable.
    check.hasKeyAndValue = key && value;
    check.valueColumnIsText = value && HasTextAffinity(value->type);
    // The value column must have no declared type, because a type would let SQLite convert what is
    // stored. A table with "value TEXT" is therefore Foreign, though hasKeyAndValue and
    // valueColumnIsText are both true for it.
    const bool ours = found.size() == 2 && key && value && Upper(key->type) == "TEXT" && key->notNull && key->key &&
                      value->type.empty() && !value->key;
    check.shape = ours ? StoreShape::Ours : StoreShape::Foreign;
    if (!ours) check.detail = "its settings table is not laid out as this program makes it";
    return check;
}

StoreRows ReadStoreRows(sqlite3* database, RowReading reading)
{
    StoreRows read;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT key, value FROM settings", -1, &select, nullptr) != SQLITE_OK) {
        sqlite3_finalize(select);
        return read;
    }
    int step = SQLITE_OK;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        // The type is asked for before the column is read as text: after a conversion SQLite
        // leaves the reported type undefined.
        const int keyType = sqlite3_column_type(select, 0);
        if (keyType != SQLITE_TEXT) {
            read.skipped.push_back(DescribeKeyless(keyType));
            continue;
        }
        std::string key = ColumnText(select, 0);
        const auto hasZeros = [](const std::string& text) { return text.find('\0') != std::string::npos; };
        if (reading.damaged && hasZeros(key)) {
            read.skipped.push_back("a row whose key lies in the damage");
            continue;
        }
        switch (sqlite3_column_type(select, 1)) {
        // Assigning by key means that in a foreign table without a unique key, the last row read
        // for a key wins.
        case SQLITE_INTEGER: read.rows[key] = static_cast<std::int64_t>(sqlite3_column_int64(select, 1)); break;
        case SQLITE_FLOAT: read.rows[key] = sqlite3_column_double(select, 1); break;
        case SQLITE_TEXT: {
            std::string text = ColumnText(select, 1);
            if (reading.damaged && hasZeros(text)) {
                read.skipped.push_back("the row \"" + key + "\", whose value lies in the damage");
                break;
            }
            std::optional<StoredValue> number =
                reading.numbersMayBeText ? NumberWrittenAsText(select, 1, text) : std::optional<StoredValue>();
            read.rows[key] = number ? *number : StoredValue(std::move(text));
            break;
        }
        case SQLITE_NULL: read.skipped.push_back("the row \"" + key + "\", which has no value"); break;
        default: read.skipped.push_back("the row \"" + key + "\", which holds binary data"); break;
        }
    }
    // An error in mid-table ends the loop as well; the rows read up to then are still returned,
    // with this flag false.
    read.complete = step == SQLITE_DONE;
    sqlite3_finalize(select);
    return read;
}

void BindStoredValue(sqlite3_stmt* statement, int parameter, const StoredValue& value)
{
    if (const std::int64_t* whole = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(statement, parameter, *whole);
    } else if (const double* real = std::get_if<double>(&value)) {
        sqlite3_bind_double(statement, parameter, *real);
    } else {
        const std::string& text = std::get<std::string>(value);
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the value must live
        // unchanged until the statement has run.
        sqlite3_bind_text(statement, parameter, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
}

bool WriteFreshStore(const std::filesystem::path& file, const std::map<std::string, StoredValue>& rows,
                     std::string& error)
{
    std::error_code ignored;
    // An old log or journal left beside the new file could be replayed into it. The empty suffix
    // is the store file itself.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(CompanionOf(file, suffix), ignored);
    int code = SQLITE_OK;
    SqliteConnection connection = OpenSqliteFile(file, SqliteOpenMode::ReadWrite, code);
    if (!connection) {
        error = sqlite3_errstr(code);
        return false;
    }
    sqlite3* database = connection.get();
    // One transaction around the inserts means one commit for all rows instead of one each. From
    // here on the first failure turns `ok` false and skips the later steps.
    bool ok = sqlite3_exec(database, kSettingsTableSql, nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(database, "INSERT INTO settings (key, value) VALUES (?1, ?2)", -1, &insert,
                                  nullptr) == SQLITE_OK;
    for (auto row = rows.begin(); ok && row != rows.end(); ++row) {
        sqlite3_bind_text(insert, 1, row->first.data(), static_cast<int>(row->first.size()), SQLITE_STATIC);
        BindStoredValue(insert, 2, row->second);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        // A statement that has been stepped takes no new bindings until it is reset.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    ok = ok && sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        // The message belongs to the connection, so it is copied before the close; the close comes
        // before the removal so that the half-written file is no longer open.
        error = sqlite3_errmsg(database);
        connection.reset();
        std::filesystem::remove(file, ignored);
        return false;
    }
    return true;
}

std::string FileStamp(const DateTime& localNow)
{
    char text[32];
    // Zero padding gives 15 characters for four-digit years, so names sort by time.
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", localNow.Year(), localNow.Month(), localNow.Day(),
                  localNow.Hour(), localNow.Minute(), localNow.Second());
    return text;
}

std::filesystem::path CompanionOf(const std::filesystem::path& file, const char* suffix)
{
    // Appended to the whole name, extension included, as SQLite names its own: "a.db" has the log
    // "a.db-wal".
    return std::filesystem::path(file.string() + suffix);
}

std::filesystem::path MoveStoreAside(const std::filesystem::path& file, const std::string& stamp, std::string& error)
{
    namespace fs = std::filesystem;
    const fs::path base = CompanionOf(file, (".damaged-" + stamp).c_str());
    fs::path target = base;
    std::error_code probe;
    // A leftover log counts as taken too, since SQLite would pair it with the file by name. Each
    // try starts from `base`, so the name ends in "-3", not "-2-3".
    for (int serial = 2; fs::exists(target, probe) || fs::exists(CompanionOf(target, "-wal"), probe); ++serial)
        target = CompanionOf(base, ("-" + std::to_string(serial)).c_str());

    // The log goes first: left behind, it would be replayed onto the fresh file.
    std::error_code failure;
    const fs::path log = CompanionOf(file, "-wal");
    if (fs::exists(log, probe)) {
        fs::rename(log, CompanionOf(target, "-wal"), failure);
        // Removal is the fallback when the log cannot be moved, and its success clears `failure`.
        // If both fail, the store file has not been touched yet.
        if (failure) fs::remove(log, failure);
        if (failure) {
            error = "its log " + log.string() + " could not be moved: " + failure.message();
            return {};
        }
    }
    fs::rename(file, target, failure);
    if (failure) {
        error = failure.message();
        return {};
    }
    // SQLite rebuilds this index from the log, so nothing is lost with it and a failure is
    // ignored.
    fs::remove(CompanionOf(file, "-shm"), probe);
    return target;
}

}  // namespace Zorvikon
