// The progress on disk: the settings store in the data folder, its backups beside it, and
// what a program tells the player when progress cannot be saved.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "engine/clock.h"
#include "engine/settings_store.h"

namespace Zorvikon::App {

std::filesystem::path ProgressStoreFile(const std::filesystem::path& dataDir);
std::filesystem::path ProgressBackupFolder(const std::filesystem::path& dataDir);

enum class Backups { Daily, OnRequest };
// Opens (or starts) the store, keeping its last three backups.
std::unique_ptr<SettingsStore> OpenProgressStore(const std::filesystem::path& dataDir, std::shared_ptr<const Clock> clock,
                                             Backups backups = Backups::Daily);

// The short notice the window shows while progress waits to be saved; empty when saved.
std::string CannotSaveNotice(const SaveStatus& status);

// After the session ended: when its last save failed, says so on `err` (as `program`) and
// turns a successful exit code into the code for unsaved progress.
int ExitCodeAfterSaving(const std::string& program, const SaveStatus& status, int exitCode, std::ostream& err);

}  // namespace Zorvikon::App
