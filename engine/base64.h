// Standard Base64 with padding: bytes kept inside a text entry of the settings store.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvikon::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);

// Only the canonical form reads: a length that is a multiple of four, the standard alphabet,
// padding at the end only and unused bits left zero, so every text that reads writes back
// the same. Anything else is empty.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

}  // namespace Zorvikon::Base64
