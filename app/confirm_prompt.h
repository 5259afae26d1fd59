// The questions asked on the command line before progress is replaced.
#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <ostream>
#include <string>

namespace Zorvikon::App {

// True when the answer is yes ("y" or "yes", any case); anything else, or no answer, is no.
bool AskYesNo(const std::string& question, std::istream& in, std::ostream& out);

bool ConfirmReset(const std::filesystem::path& dataDir, std::istream& in, std::ostream& out);
bool ConfirmImport(const std::filesystem::path& dataDir, const std::filesystem::path& saveFile, std::size_t entries,
                   std::istream& in, std::ostream& out);

}  // namespace Zorvikon::App
