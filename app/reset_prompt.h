// The question asked before progress is thrown away.
#pragma once

#include <filesystem>
#include <istream>
#include <ostream>

namespace Zorvikon::App {

// True when the answer is yes ("y" or "yes", any case); anything else, or no answer, is no.
bool ConfirmReset(const std::filesystem::path& dataDir, std::istream& in, std::ostream& out);

}  // namespace Zorvikon::App
