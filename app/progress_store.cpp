/*
 * Names the places inside the data folder where progress lives, and turns a save status into the
 * words and the exit code the player gets.
 */
#include "app/progress_store.h"

#include "app/exit_codes.h"

namespace Zorvikon::App {

std::filesystem::path ProgressStoreFile(const std::filesystem::path& dataDir) { return dataDir / "settings.db"; }
std::filesystem::path ProgressBackupFolder(const std::filesystem::path& dataDir) { return dataDir / "backups"; }

std::string CannotSaveNotice(const SaveStatus& status)
{
    switch (status.problem) {
    case SaveProblem::None:
    // A busy store gives no notice, just like a store without a problem.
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
    // Only a successful code is replaced, so a run that already failed keeps its own, more
    // specific code; the message above is printed in both cases.
    return exitCode == kExitDone ? kExitNotSaved : exitCode;
}

}  // namespace Zorvikon::App
