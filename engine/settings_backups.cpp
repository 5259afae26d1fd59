/*
 * Keeps whole copies of a settings database in one folder, with the file names as the only record
 * of them. Entries turns names into sorted records, and listing, the daily check, pruning and
 * restoring all read the folder anew through it. Take builds a copy under a partial name, checks
 * it, and gives it its final name last, so a copy cut short does not enter that list.
 */
#include "engine/settings_backups.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/sqlite_store_file.h"

namespace Zorvikon {
namespace {

namespace fs = std::filesystem;

bool AllDigits(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

constexpr std::size_t kStampLength = 15;  // "20251223-140501"
constexpr const char* kPartial = ".partial";

}  // namespace

// At least one is kept: 0 would let RemoveBeyondKept delete every backup, the one just taken
// included.
SettingsBackups::SettingsBackups(fs::path folder, std::string stem, int kept)
    : folder_(std::move(folder)), stem_(std::move(stem)), kept_(std::max(kept, 1))
{
}

std::vector<SettingsBackups::Entry> SettingsBackups::Entries() const
{
    std::vector<Entry> entries;
    std::error_code error;
    // A folder that is missing or cannot be read gives an empty list, not an exception; an error
    // midway ends the scan with what was found.
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        // "<stem>-<stamp>-<serial>.db"
        const std::string name = it->path().filename().string();
        const std::string prefix = stem_ + "-";
        // The 5 covers "-", one digit and ".db": for the stem "settings" the shortest name is 9 +
        // 15 + 5 = 29 characters. This test must come first, as it keeps the substr calls and
        // indexes below in range.
        if (name.size() < prefix.size() + kStampLength + 5 || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - 3, 3, ".db") != 0)
            continue;
        const std::string stamp = name.substr(prefix.size(), kStampLength);
        const std::string serial = name.substr(prefix.size() + kStampLength + 1,
                                               name.size() - 3 - prefix.size() - kStampLength - 1);
        // Six digits at most, so stoi cannot overflow.
        if (!AllDigits(stamp.substr(0, 8)) || stamp[8] != '-' || !AllDigits(stamp.substr(9)) ||
            name[prefix.size() + kStampLength] != '-' || !AllDigits(serial) || serial.size() > 6)
            continue;
        entries.push_back({stamp, std::stoi(serial), it->path()});
    }
    // Stamps have a fixed width, so text order is time order; serials compare as numbers, which
    // puts 10 before 9 in this newest-first list.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.stamp != b.stamp ? a.stamp > b.stamp : a.serial > b.serial;
    });
    return entries;
}

std::vector<fs::path> SettingsBackups::List() const
{
    std::vector<fs::path> files;
    for (const Entry& entry : Entries()) files.push_back(entry.file);
    return files;
}

bool SettingsBackups::DueOn(const DateTime& localNow) const
{
    const std::string today = FileStamp(localNow).substr(0, 8);
    for (const Entry& entry : Entries())
        if (entry.stamp.compare(0, 8, today) == 0) return false;
    return true;
}

fs::path SettingsBackups::Take(sqlite3* source, const DateTime& localNow, std::string& error) const
{
    std::error_code failure;
    fs::create_directories(folder_, failure);
    if (failure) {
        error = "the folder " + folder_.string() + " could not be made: " + failure.message();
        return {};
    }
    // A copy cut short by a kill is never one of the backups; clear it away.
    for (fs::directory_iterator it(folder_, failure), end; !failure && it != end; it.increment(failure))
        if (it->path().extension() == kPartial) fs::remove(it->path(), failure);

    const std::string stamp = FileStamp(localNow);
    // Backups taken within one second share a stamp: with serials 1 and 3 present, the new one
    // gets 4.
    int serial = 1;
    for (const Entry& entry : Entries())
        if (entry.stamp == stamp) serial = std::max(serial, entry.serial + 1);
    const fs::path file = folder_ / (stem_ + "-" + stamp + "-" + std::to_string(serial) + ".db");
    const fs::path partial = CompanionOf(file, kPartial);

    int code = SQLITE_OK;
    SqliteConnection copy = OpenSqliteFile(partial, SqliteOpenMode::ReadWrite, code);
    if (!copy) {
        error = sqlite3_errstr(code);
        return {};
    }
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source, "main");
    if (!backup) {
        error = sqlite3_errmsg(copy.get());
        copy.reset();
        fs::remove(partial, failure);
        return {};
    }
    // One step copies it all under one read: a store of a few pages takes no time.
    code = sqlite3_backup_step(backup, -1);
    // The backup handle must be finished before the connection it writes to is closed.
    sqlite3_backup_finish(backup);
    // The copy is made one self-contained file, then read back before it counts.
    if (code == SQLITE_DONE && sqlite3_exec(copy.get(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK)
        code = QuickCheck(copy.get());
    copy.reset();
    if (code != SQLITE_OK) {
        // A code still at SQLITE_DONE means the pages were copied but the journal change failed;
        // only QuickCheck can turn it into SQLITE_OK.
        error = code == SQLITE_DONE ? "the copy could not be finished" : sqlite3_errstr(code);
        fs::remove(partial, failure);
        return {};
    }
    fs::rename(partial, file, failure);
    if (failure) {
        error = failure.message();
        fs::remove(partial, failure);
        return {};
    }
    RemoveBeyondKept();
    return file;
}

void SettingsBackups::RemoveBeyondKept() const
{
    std::vector<Entry> entries = Entries();
    std::error_code ignored;
    for (std::size_t i = static_cast<std::size_t>(kept_); i < entries.size(); ++i) fs::remove(entries[i].file, ignored);
}

// Goes from newest to oldest and skips a file that fails to open, fails the check, has another
// shape or reads incompletely, so one damaged copy does not hide an older good one.
std::optional<RestoredBackup> SettingsBackups::NewestReadable() const
{
    for (const Entry& entry : Entries()) {
        int code = SQLITE_OK;
        SqliteConnection connection = OpenSqliteFile(entry.file, SqliteOpenMode::ReadOnly, code);
        if (!connection || QuickCheck(connection.get()) != SQLITE_OK) continue;
        if (CheckShape(connection.get()).shape != StoreShape::Ours) continue;
        StoreRows read = ReadStoreRows(connection.get());
        if (read.complete) return RestoredBackup{entry.file, std::move(read.rows)};
    }
    return std::nullopt;
}

}  // namespace Zorvikon
