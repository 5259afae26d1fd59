// Stores that open wrong: a row with a NULL key, a foreign layout whose value column turns
// numbers into text, a truncated file, garbage, and two damaged files in one second. Every
// readable row reaches a fresh store, the old file is set aside under a name of its own,
// and what damage took comes back from the newest readable backup.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "engine/sqlite_settings_backend.h"
#include "engine/sqlite_store_file.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {
namespace {

namespace fs = std::filesystem;

// Damages or replaces the settings file on disk, then opens a store on the same path and checks
// what was kept, logged and set aside. Each test prepares the file through plain SQLite, through
// the store itself, or by writing text over it. MakeAGameStore leaves the writing to the store's
// destruction, so its file is complete once it returns and can then be cut or overwritten. Where a
// cut file is compared row by row, KeysSqliteReadsWhole gives a second opinion on what is still
// readable, and it has to run before Open() puts a fresh file at that path.
class SettingsSalvage : public EngineTest {
protected:
    std::unique_ptr<SettingsStore> Open()
    {
        SqliteStoreOptions options;
        options.backupFolder = folder / "backups";
        // The fixture's clock is shared with the store, so a test that advances it moves the
        // store's idea of the day as well.
        options.clock = clock;
        options.upkeep = BackgroundJobs::Inline();
        return std::make_unique<SettingsStore>(std::make_unique<SqliteSettingsBackend>(file, std::move(options)));
    }

    // A store file made by hand, as another program would.
    void MakeFile(const char* schema, const std::vector<std::pair<const char*, StoredValue>>& rows,
                  bool nullKeyRow = false)
    {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(database, schema, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(database, "INSERT INTO settings (key, value) VALUES (?1, ?2)", -1, &insert, nullptr);
        for (const auto& [key, value] : rows) {
            // SQLITE_STATIC makes SQLite keep the pointer without copying the text. That holds
            // here because the keys outlive the step that reads them.
            sqlite3_bind_text(insert, 1, key, -1, SQLITE_STATIC);
            BindStoredValue(insert, 2, value);
            ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
            // A stepped statement has to be reset before it is bound again; without this the binds
            // for the second row would be refused as misuse.
            sqlite3_reset(insert);
        }
        // Finalized before the close, because sqlite3_close refuses a connection that still has a
        // statement and would leave the file open.
        sqlite3_finalize(insert);
        if (nullKeyRow) {
            // SQLite lets a TEXT PRIMARY KEY be NULL unless the column says NOT NULL, so this
            // works only with a schema that leaves that out. With no column list, the table must
            // also have exactly two columns.
            ASSERT_EQ(sqlite3_exec(database, "INSERT INTO settings VALUES (NULL, 5)", nullptr, nullptr, nullptr),
                      SQLITE_OK);
        }
        sqlite3_close(database);
    }

    // Finds the files by the prefix a set-aside store gets and leaves out the write-ahead logs
    // that may lie beside them, so that one damaged store counts once. The order is whatever the
    // folder yields.
    std::vector<fs::path> SetAside() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().find("settings.db.damaged-") == 0 &&
                entry.path().filename().string().find("-wal") == std::string::npos)
                found.push_back(entry.path());
        return found;
    }

    // The store as this program makes it, with a game's worth of entries, each telling
    // which generation wrote it.
    void MakeAGameStore(int generation)
    {
        // There is no Save() in this method: the entries reach the file when the store is
        // destroyed at the closing brace.
        auto store = Open();
        for (const auto& [key, value] : GameEntries(generation)) {
            // get_if gives null for a type the value does not hold, so one of the three setters
            // runs for each entry and the type is kept.
            if (const int* number = std::get_if<int>(&value)) store->SetInt(key, *number);
            if (const float* real = std::get_if<float>(&value)) store->SetFloat(key, *real);
            if (const std::string* text = std::get_if<std::string>(&value)) store->SetString(key, *text);
        }
    }
    // Builds 16 entries, four named ones and twelve looks, whose values all depend on the
    // generation. Generation 5 gives 500 likes, level 5, 1252.5 coins and the date 12/25/2026, so
    // a value found later tells which store it came from. A generation above 9 would make the date
    // three digits long.
    static std::map<std::string, SettingValue> GameEntries(int generation)
    {
        std::map<std::string, SettingValue> entries = {{"GLP_Likes", 100 * generation},
                                                       {"ProgressLvl", generation},
                                                       {"coins", 250.5f * static_cast<float>(generation)},
                                                       {"Last Game Open Date", "12/2" + std::to_string(generation) + "/2026"}};
        for (int item = 0; item < 12; ++item)
            entries["look_" + std::to_string(item) + "_upgrades"] =
                R"({"id":"look_)" + std::to_string(item) + R"(","generation":)" + std::to_string(generation) + "}";
        return entries;
    }

    // The keys of the rows SQLite itself still reads whole from the file (the bytes a file
    // lost read as zeros), until it meets the damage.
    std::set<std::string> KeysSqliteReadsWhole() const
    {
        std::set<std::string> keys;
        sqlite3* database = nullptr;
        // Read-only, so that asking what is readable leaves the database file as the store will
        // find it.
        sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* select = nullptr;
        // The cast hands over the value's bytes as they are, so zeros inside a text stay visible.
        // A NULL stays NULL through the cast and is skipped below.
        sqlite3_prepare_v2(database, "SELECT key, CAST(value AS BLOB) FROM settings", -1, &select, nullptr);
        // The loop ends on any result but a row, so an error met at the damaged part stops it just
        // as the end of the table does, and the keys gathered so far stand.
        while (sqlite3_step(select) == SQLITE_ROW) {
            if (sqlite3_column_type(select, 0) != SQLITE_TEXT || sqlite3_column_type(select, 1) == SQLITE_NULL) continue;
            // Built with an explicit length, since a string made from the pointer alone would stop
            // at the first zero byte and hide the loss that is looked for below.
            const std::string key(static_cast<const char*>(sqlite3_column_blob(select, 0)),
                                  static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
            const std::string value(static_cast<const char*>(sqlite3_column_blob(select, 1)),
                                    static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
            // A zero byte in the key or value marks a row that reached into the lost part of the
            // file. The entries written here contain none of their own.
            if (key.find('\0') == std::string::npos && value.find('\0') == std::string::npos) keys.insert(key);
        }
        sqlite3_finalize(select);
        sqlite3_close(database);
        return keys;
    }

    // Members are initialized in the order they are declared: the folder needs the scratch folder,
    // and the file needs the folder, so these three lines cannot be swapped.
    ScratchFolder scratch{"salvage"};
    fs::path folder = scratch.path();
    fs::path file = folder / "settings.db";
};

TEST_F(SettingsSalvage, ARowWithoutAKeyIsSkippedAndTheRestIsKept)
{
    // The value column has no declared type, so SQLite stores 120 as an integer and 300.0 as a
    // real without converting them. The key column lacks NOT NULL, which lets the keyless row in.
    MakeFile("CREATE TABLE settings (key TEXT PRIMARY KEY, value)",
             {{"GLP_Likes", std::int64_t{120}}, {"coins", 300.0}}, true);
    auto store = Open();
    EXPECT_EQ(store->GetInt("GLP_Likes"), 120);
    EXPECT_EQ(store->GetFloat("coins"), 300.0f);
    EXPECT_EQ(store->EntryCount(), 2u);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "has a row without a key (NULL); it is skipped"), 1u);
    EXPECT_EQ(SetAside().size(), 1u) << "a file this program cannot use is set aside";
    store->SetInt("GLP_Likes", 121);
    EXPECT_TRUE(store->Save()) << "the fresh store takes writes";
}

TEST_F(SettingsSalvage, AValueColumnThatTurnsNumbersIntoTextKeepsTheNumbers)
{
    // A value column declared TEXT stores 300 as '300' and 0.1 as '0.100000001490116'.
    MakeFile("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value TEXT)",
             {{"GLP_Likes", std::int64_t{120}},
              {"coins", static_cast<double>(0.1f)},
              {"big", 3.0e9},
              {"Last Game Open Date", std::string("12/23/2026 12:00:00")},
              {"item", std::string(R"({"id":"hat"})")},
              {"code", std::string("007")}});
    auto store = Open();
    EXPECT_EQ(store->GetInt("GLP_Likes"), 120);
    // The text 0.100000001490116 is not exactly the double that was bound, but it differs by about
    // 1e-16, while neighbouring floats near 0.1 lie about 7e-9 apart. Rounding to float therefore
    // lands on 0.1f again.
    EXPECT_EQ(store->GetFloat("coins"), 0.1f);
    // 3000000000 is above 2147483647, the largest int, so the number can only come back as a
    // float, which holds it exactly.
    EXPECT_EQ(store->GetFloat("big"), 3.0e9f);
    EXPECT_EQ(store->GetString("Last Game Open Date"), "12/23/2026 12:00:00");
    EXPECT_EQ(store->GetString("item"), R"({"id":"hat"})");
    // As a number this would be 7, and the leading zeros of the code would be lost.
    EXPECT_EQ(store->GetString("code"), "007") << "digits not in a number's own form stay text";
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "was not laid out as this program makes it"), 1u);

    // The fresh store is ours: numbers stay numbers from now on.
    store.reset();
    // Opened a second time from the file alone. The count below stays at one, so the fresh store
    // was accepted as it is and not salvaged again.
    EXPECT_EQ(Open()->GetInt("GLP_Likes"), 120);
    EXPECT_EQ(SetAside().size(), 1u);
}

TEST_F(SettingsSalvage, ATruncatedStoreKeepsEveryRowThatCanStillBeRead)
{
    MakeAGameStore(5);
    // With a backup at hand the lost rows would be filled in from it, and the entries kept could
    // no longer be compared with what the cut file still gives.
    fs::remove_all(folder / "backups");
    // Pins the size the cut relies on: going from 8192 to 8000 bytes takes the last 192. If a
    // change to the layout alters the size, this stops the test before it cuts somewhere else.
    ASSERT_EQ(fs::file_size(file), 8192u);
    fs::resize_file(file, 8000);
    const std::set<std::string> readable = KeysSqliteReadsWhole();
    // Keeps the comparison from passing on an empty or nearly empty set.
    ASSERT_GE(readable.size(), 10u);

    auto store = Open();
    const std::map<std::string, SettingValue> expected = GameEntries(5);
    std::set<std::string> kept;
    for (const auto& [key, value] : store->Entries()) {
        kept.insert(key);
        EXPECT_EQ(value, expected.at(key)) << key;
    }
    // Equality works both ways: no readable row was dropped, and no row with missing bytes was let
    // through.
    EXPECT_EQ(kept, readable);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "was damaged"), 1u);
    EXPECT_EQ(SetAside().size(), 1u);
}

TEST_F(SettingsSalvage, WhatDamageTookComesBackFromTheNewestReadableBackup)
{
    MakeAGameStore(4);  // its close takes the day's backup
    clock->Advance(86400.0);
    MakeAGameStore(5);  // a day later, another
    fs::resize_file(file, 8000);
    const std::set<std::string> readable = KeysSqliteReadsWhole();
    // The store had 16 entries, so fewer than 16 readable keys proves that the cut took at least
    // one and that the backup has something to restore.
    ASSERT_LT(readable.size(), 16u);

    auto store = Open();
    const std::map<std::string, SettingValue> newer = GameEntries(5);
    const std::map<std::string, SettingValue> backedUp = GameEntries(4);
    EXPECT_EQ(store->EntryCount(), 16u) << "every entry is back";
    for (const auto& [key, value] : store->Entries())
        EXPECT_EQ(value, (readable.count(key) ? newer : backedUp).at(key)) << "what could be read is newer: " << key;
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "the rest came from the backup"), 1u);
}

TEST_F(SettingsSalvage, AStoreDamagedBeyondRepairIsRestoredFromTheNewestBackupThatReads)
{
    MakeAGameStore(3);
    clock->Advance(86400.0);
    MakeAGameStore(4);
    // The newest backup is damaged too; the one before it reads.
    std::vector<fs::path> backups;
    for (const auto& entry : fs::directory_iterator(folder / "backups")) backups.push_back(entry.path());
    // A folder is listed in no set order. The rest of the test takes the last path in sorted order
    // for the newest backup, so backup names must sort by time.
    std::sort(backups.begin(), backups.end());
    ASSERT_EQ(backups.size(), 2u);
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the store opens.
    std::ofstream(backups.back(), std::ios::binary | std::ios::trunc) << "not a database any more";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a database any more";

    auto store = Open();
    // 300 is 100 times generation 3, the older backup. A value of 400 would mean that generation 4
    // had been used.
    EXPECT_EQ(store->GetInt("GLP_Likes"), 300);
    EXPECT_EQ(store->EntryCount(), 16u);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "nothing could be read from it; the backup " + backups.front().string()), 1u);
}

TEST_F(SettingsSalvage, FilesSetAsideInTheSameSecondKeepTheirOwnNames)
{
    // The clock is not advanced between the rounds, so the names cannot be told apart by time.
    for (const char* garbage : {"first shopping list", "second shopping list", "third"}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << garbage;
        // The returned store is destroyed at the end of this statement, which frees the path for
        // the next round to overwrite.
        Open();
    }
    std::vector<fs::path> aside = SetAside();
    // A name used twice would replace an earlier file and leave fewer than three.
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> contents;
    for (const fs::path& path : aside) {
        std::ifstream in(path);
        contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Sorted because the folder's order is not fixed; the expected list is in alphabetical order
    // for the same reason.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first shopping list", "second shopping list", "third"}));
}

TEST_F(SettingsSalvage, ASalvageCutShortBetweenItsStepsIsFinishedAtTheNextStart)
{
    MakeAGameStore(7);
    // The damaged file was set aside, the fresh one not yet moved into place.
    fs::rename(file, folder / "settings.db.damaged-20261223-120000");
    // The folder now looks as it would between the two moves: nothing at settings.db, the old file
    // under its set-aside name and a complete copy waiting as settings.db.salvaged.
    fs::copy_file(folder / "settings.db.damaged-20261223-120000", folder / "settings.db.salvaged");
    EXPECT_EQ(Open()->GetInt("GLP_Likes"), 700);
    // The waiting copy must be used up by this start and not stay behind beside the store.
    EXPECT_FALSE(fs::exists(folder / "settings.db.salvaged"));
}

}  // namespace
}  // namespace Zorvikon::Testing
