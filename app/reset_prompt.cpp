/*
 * Asks over the given streams and lowers the case of a one-line reply before comparing it whole,
 * so "YES" passes and "yes please" does not.
 */
#include "app/reset_prompt.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Zorvikon::App {

bool ConfirmReset(const std::filesystem::path& dataDir, std::istream& in, std::ostream& out)
{
    out << "Reset all progress kept in " << dataDir.string() << "? This cannot be undone. [y/N] " << std::flush;
    std::string answer;
    if (!std::getline(in, answer)) return false;
    std::transform(answer.begin(), answer.end(), answer.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return answer == "y" || answer == "yes";
}

}  // namespace Zorvikon::App
