/*
 * Walks UTF-8 text one character at a time to relate byte lengths to UTF-16 lengths, without
 * building a converted string. Next decodes and checks a single character, and both public
 * functions add up the lengths it returns, giving up when it reports 0 bytes. CountUnits checks
 * the whole text, PrefixBytes only as much as the requested units cover.
 */
#include "engine/utf16.h"

#include <cstdint>

namespace Zorvikon::Utf16 {
namespace {

struct Character {
    std::size_t bytes = 0;  // 0: not valid UTF-8
    std::size_t units = 0;
};

// The character at the start of the text: its UTF-8 length and its UTF-16 length. Overlong
// forms, surrogates and values past U+10FFFF are not valid.
Character Next(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    // Needs a text that is not empty; both callers check that first.
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return {1, 1};
    std::size_t length = 0;
    std::uint32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07u;
    } else {
        return {};
    }
    if (text.size() < length) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        value = value << 6 | (byte(i) & 0x3Fu);
    }
    // Indexed by length, the least value that needs that many bytes: C0 80 decodes to 0, below
    // 0x80, and is refused.
    constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
    return {length, value >= 0x10000 ? 2u : 1u};
}

}  // namespace

std::optional<std::size_t> CountUnits(std::string_view utf8)
{
    std::size_t units = 0;
    while (!utf8.empty()) {
        const Character character = Next(utf8);
        if (character.bytes == 0) return std::nullopt;
        units += character.units;
        utf8.remove_prefix(character.bytes);
    }
    return units;
}

std::optional<std::size_t> PrefixBytes(std::string_view utf8, std::size_t units)
{
    std::size_t bytes = 0;
    while (units > 0) {
        if (bytes == utf8.size()) return std::nullopt;
        const Character character = Next(utf8.substr(bytes));
        // Refusing a character larger than what is left also keeps the unsigned subtraction below
        // from wrapping.
        if (character.bytes == 0 || character.units > units) return std::nullopt;
        units -= character.units;
        bytes += character.bytes;
    }
    return bytes;
}

}  // namespace Zorvikon::Utf16
