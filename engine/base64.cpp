/*
 * Converts between bytes and Base64 text, three bytes to four characters at a time, through a
 * 24-bit group. Encoding indexes the alphabet with each six bits of the group; decoding uses a
 * reverse table built from that same alphabet at compile time. Decoding stops at the first fault
 * and then returns no partial bytes.
 */
#include "engine/base64.h"

#include <array>

namespace Zorvikon::Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotInAlphabet = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeValues()
{
    std::array<std::uint8_t, 256> values{};
    for (auto& value : values) value = kNotInAlphabet;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
    return values;
}
constexpr std::array<std::uint8_t, 256> kValues = MakeValues();

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes)
{
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Missing bytes count as zero. The single byte 0x4D becomes 0x4D0000, whose first two
        // sextets are 19 and 16, giving "TQ==".
        const std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16 |
                                    (left > 1 ? static_cast<std::uint32_t>(bytes[i + 1]) << 8 : 0u) |
                                    (left > 2 ? static_cast<std::uint32_t>(bytes[i + 2]) : 0u);
        text += kAlphabet[group >> 18 & 0x3F];
        text += kAlphabet[group >> 12 & 0x3F];
        text += left > 1 ? kAlphabet[group >> 6 & 0x3F] : '=';
        text += left > 2 ? kAlphabet[group & 0x3F] : '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text)
{
    // Empty text passes and decodes to an empty vector, which differs from the empty optional of
    // an error.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // "xx==" carries one byte, "xxx=" two; padding anywhere else is an error.
        std::size_t padding = 0;
        if (last && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            if (k >= 4 - padding) {
                // Padding shifts in zeros, so the real bytes still end up at the top of the group.
                group <<= 6;
                continue;
            }
            const std::uint8_t value = kValues[static_cast<unsigned char>(text[i + k])];
            // This also catches a misplaced '=', which is not in the alphabet.
            if (value == kNotInAlphabet) return std::nullopt;
            group = group << 6 | value;
        }
        // Bits below the last real byte must be zero: "TQ==" reads as 0x4D, but "TR==" leaves
        // 0x1000 in the low 16 bits and is refused.
        if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0)) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

}  // namespace Zorvikon::Base64
