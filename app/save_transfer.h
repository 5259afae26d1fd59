// Moving progress between data folders from the command line: `--export-save FILE` writes
// every entry of the store as one JSON document, `--import-save FILE` reads one back, after
// asking (unless --yes), only when the whole document is valid, and only after the
// current progress was backed up. Each returns the process exit code.
#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "engine/clock.h"

namespace Zorvikon::App {

// A saved progress is a few kilobytes; a file near this is not one.
inline constexpr std::size_t kMaxSaveFileBytes = 8 * 1024 * 1024;

// Who speaks (the program's name starts its error lines) and where.
struct TransferConsole {
    std::string program;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

int ExportSave(const std::filesystem::path& dataDir, const std::filesystem::path& file,
               std::shared_ptr<const Clock> clock, const TransferConsole& console);
int ImportSave(const std::filesystem::path& dataDir, const std::filesystem::path& file, bool yes,
               std::shared_ptr<const Clock> clock, const TransferConsole& console);

}  // namespace Zorvikon::App
