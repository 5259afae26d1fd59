// Saves to import, as a player may hand them over: reading one never crashes; a document
// that reads is taken whole, and writes back as a document that reads as the same entries.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/settings_transfer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Zorvikon::SettingsDocument read = Zorvikon::ReadSettingsDocument(text);
    if (!read.error.empty()) {
        if (!read.entries.empty()) std::abort();  // a refused document gives nothing
        return 0;
    }
    for (const auto& [key, value] : read.entries) {
        const float* real = std::get_if<float>(&value);
        if (key.empty() || (real && !std::isfinite(*real))) std::abort();
    }
    const Zorvikon::SettingsDocument again = Zorvikon::ReadSettingsDocument(Zorvikon::WriteSettingsDocument(read.entries));
    if (!again.error.empty() || again.entries != read.entries) std::abort();
    return 0;
}
