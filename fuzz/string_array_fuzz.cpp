// Stored lists of texts as a tampered or damaged settings file may hold them: reading never
// crashes or reads out of bounds; a text that reads as a list begins with what that list
// writes, and the list written reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/string_array.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Zorvikon;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const StringArray::Read read = StringArray::ReadText(text);
    if (!read.error.empty()) {
        if (!read.texts.empty()) std::abort();
        return 0;
    }
    const StringArray::Written written = StringArray::Write(read.texts);
    if (!written.error.empty()) std::abort();
    if (text.substr(0, written.text.size()) != written.text) std::abort();
    const StringArray::Read again = StringArray::ReadText(written.text);
    if (!again.error.empty() || again.texts != read.texts) std::abort();
    return 0;
}
