// The progress store as the desktop keeps it: an SQLite file with daily backups. Apart from
// the rest of progress_store.cpp so that a build with another kind of store (the browser's)
// swaps this one file.
#include "app/progress_store.h"
#include "engine/sqlite_settings_backend.h"

namespace Zorvikon::App {

std::unique_ptr<SettingsStore> OpenProgressStore(const std::filesystem::path& dataDir, std::shared_ptr<const Clock> clock,
                                             Backups backups)
{
    SqliteStoreOptions options;
    options.backupFolder = ProgressBackupFolder(dataDir);
    options.backupsKept = 3;
    options.dailyBackups = backups == Backups::Daily;
    options.clock = std::move(clock);
    return std::make_unique<SettingsStore>(
        std::make_unique<SqliteSettingsBackend>(ProgressStoreFile(dataDir), std::move(options)));
}

}  // namespace Zorvikon::App
