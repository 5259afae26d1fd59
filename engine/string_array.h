// The settings store's form of a list of texts: the Base64 of a type byte (3, a list of
// texts) and one byte per text giving its length in UTF-16 units, then "|", then the texts
// one after another. An empty list is "Aw==|".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zorvikon {

class SettingsStore;

namespace StringArray {

struct Written {
    std::string text;
    std::string error;  // why the list cannot be stored; empty when it can
};
struct Read {
    std::vector<std::string> texts;
    std::string error;  // why the text is not a list; empty when it is (the list is then empty)
};

// A text longer than 255 units, or not valid UTF-8, cannot be stored.
Written Write(const std::vector<std::string>& texts);
Read ReadText(std::string_view text);

// The list under the key. A missing entry is an empty list; an entry that is not a list is
// an empty list and an error line.
std::vector<std::string> Get(const SettingsStore& settings, std::string_view key);
// Writes the whole list, or refuses with an error line and leaves the entry as it was.
bool Set(SettingsStore& settings, std::string_view key, const std::vector<std::string>& texts);

}  // namespace StringArray
}  // namespace Zorvikon
