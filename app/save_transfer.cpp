/*
 * Copies progress between the settings store and a single document file. Export reads the entries
 * out of the store and puts the finished text in place by a rename. Import works in the order
 * read, validate, ask, back up, replace, and each step that fails or is declined returns before
 * the stored entries are replaced. Both open the store with backups on request, so a transfer does
 * not set off the daily one.
 */
#include "app/save_transfer.h"

#include <fstream>
#include <system_error>

#include "app/confirm_prompt.h"
#include "app/exit_codes.h"
#include "app/progress_store.h"
#include "engine/bounded_file.h"
#include "engine/settings_transfer.h"

namespace Zorvikon::App {
namespace {

namespace fs = std::filesystem;

// Written beside the target and renamed over it, so a failure leaves no half a save.
bool WriteWhole(const fs::path& file, const std::string& text, std::string& error)
{
    // For "save.json" this is "save.json.partial" in the same folder, which keeps the rename
    // within one file system. A leftover file of that name is overwritten.
    const fs::path partial = file.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing brings out buffered write errors before the check. The check also catches a
        // file that did not open, since its stream is already in a failed state. The enclosing
        // block closes the file before it is renamed.
        out.flush();
        if (!out) {
            error = "it could not be written";
            std::error_code ignored;
            fs::remove(partial, ignored);
            return false;
        }
    }
    std::error_code failure;
    fs::rename(partial, file, failure);
    if (failure) {
        // The message is taken before the cleanup, which reuses the same error code and would
        // overwrite it.
        error = failure.message();
        fs::remove(partial, failure);
        return false;
    }
    return true;
}

}  // namespace

int ExportSave(const fs::path& dataDir, const fs::path& file, std::shared_ptr<const Clock> clock, const TransferConsole& console)
{
    std::error_code probe;
    // Looked up before opening, because opening would start a new store where none exists. An
    // error during the lookup counts as no store.
    if (!fs::exists(ProgressStoreFile(dataDir), probe)) {
        console.err << console.program << ": there is no saved progress in " << dataDir.string() << " to export.\n";
        return kExitCannotRun;
    }
    // The entries are held by value, as the store is a temporary that is gone at the end of this
    // statement.
    const auto entries = OpenProgressStore(dataDir, std::move(clock), Backups::OnRequest)->Entries();
    std::string error;
    if (!WriteWhole(file, WriteSettingsDocument(entries), error)) {
        console.err << console.program << ": the save could not be written to " << file.string() << ": " << error << ".\n";
        return kExitCannotRun;
    }
    console.out << "Exported " << entries.size() << " entries of " << dataDir.string() << " to " << file.string() << ".\n";
    return kExitDone;
}

int ImportSave(const fs::path& dataDir, const fs::path& file, bool yes, std::shared_ptr<const Clock> clock,
               const TransferConsole& console)
{
    const BoundedRead read = ReadBoundedFile(file, kMaxSaveFileBytes);
    if (!read.Ok()) {
        console.err << console.program << ": the save " << file.string() << " was not read: " << read.error
                    << ". Nothing was imported.\n";
        return kExitBadCommandLine;
    }
    const SettingsDocument document = ReadSettingsDocument(read.text);
    if (!document.error.empty()) {
        console.err << console.program << ": " << file.string() << " is not a save that can be imported: " << document.error
                    << ". Nothing was imported.\n";
        return kExitBadCommandLine;
    }
    // Asked only once the document has proved valid, so the question can give its entry count. A
    // refusal is a normal end with kExitDone, not an error.
    if (!yes && !ConfirmImport(dataDir, file, document.entries.size(), console.in, console.out)) {
        console.out << "Nothing was imported.\n";
        return kExitDone;
    }

    std::unique_ptr<SettingsStore> store = OpenProgressStore(dataDir, std::move(clock), Backups::OnRequest);
    // An empty store has nothing worth keeping, so a new data folder gets no backup.
    if (store->EntryCount() > 0) {
        std::string error;
        const fs::path backup = store->BackUpNow(error);
        // An empty path is the sign that the backup failed. Stopping here keeps the current
        // progress from being replaced without a copy.
        if (backup.empty()) {
            console.err << console.program << ": the current progress could not be backed up (" << error
                        << "), so nothing was imported.\n";
            return kExitNotSaved;
        }
        console.out << "The current progress was backed up to " << backup.string() << ".\n";
    }
    const WriteOutcome written = store->ReplaceAll(document.entries);
    if (!written.Written()) {
        console.err << console.program << ": the save could not be written to " << store->Status().place << " (" << written.reason
                    << "); nothing was imported.\n";
        return kExitNotSaved;
    }
    console.out << "Imported " << document.entries.size() << " entries from " << file.string() << " into "
                << dataDir.string() << ".\n";
    return kExitDone;
}

}  // namespace Zorvikon::App
