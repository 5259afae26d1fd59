#include "app/progress_store.h"

#include "app/exit_codes.h"
#include "engine/sqlite_settings_backend.h"

namespace Zorvikon::App {

std::filesystem::path ProgressStoreFile(const std::filesystem::path& dataDir) { return dataDir / "settings.db"; }
std::filesystem::path ProgressBackupFolder(const std::filesystem::path& dataDir) { return dataDir / "backups"; }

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

std::string CannotSaveNotice(const SaveStatus& status)
{
    switch (status.problem) {
    case SaveProblem::None:
    case SaveProblem::Busy: return {};
    case SaveProblem::DiskFull: return "Progress cannot be saved: free some disk space";
    case SaveProblem::NotWritable: return "Progress cannot be saved: its folder cannot be written";
    }
    return {};
}

int ExitCodeAfterSaving(const std::string& program, const SaveStatus& status, int exitCode, std::ostream& err)
{
    if (status.saved) return exitCode;
    err << program << ": the progress of this session could not be saved to " << status.place << " (" << status.reason
        << "). What was saved before is kept; "
        << (status.problem == SaveProblem::DiskFull ? "free some disk space" : "make the data folder writable")
        << " before playing again.\n";
    return exitCode == kExitDone ? kExitNotSaved : exitCode;
}

}  // namespace Zorvikon::App
