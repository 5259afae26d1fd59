/*
 * Puts a yes-or-no question on one stream and reads a single line from another as the answer. The
 * two confirmations only word their question and pass it to AskYesNo, so nothing is replaced here:
 * the caller acts on the bool.
 */
#include "app/confirm_prompt.h"

#include <algorithm>
#include <cctype>

namespace Zorvikon::App {

bool AskYesNo(const std::string& question, std::istream& in, std::ostream& out)
{
    out << question << " [y/N] " << std::flush;
    std::string answer;
    // End of input counts as no, so a run without input cannot confirm anything.
    if (!std::getline(in, answer)) return false;
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char may hold.
    std::transform(answer.begin(), answer.end(), answer.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return answer == "y" || answer == "yes";
}

bool ConfirmReset(const std::filesystem::path& dataDir, std::istream& in, std::ostream& out)
{
    return AskYesNo("Reset all progress kept in " + dataDir.string() + "? This cannot be undone.", in, out);
}

bool ConfirmImport(const std::filesystem::path& dataDir, const std::filesystem::path& saveFile, std::size_t entries,
                   std::istream& in, std::ostream& out)
{
    return AskYesNo("Replace the progress kept in " + dataDir.string() + " by the save in " + saveFile.string() + " (" +
                        std::to_string(entries) + " entries)? The current progress is backed up first.",
                    in, out);
}

}  // namespace Zorvikon::App
