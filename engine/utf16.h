// Lengths of UTF-8 text counted in UTF-16 code units, the unit stored lengths of texts use
// (a character outside the basic plane counts two).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace Zorvikon::Utf16 {

// Empty when the text is not valid UTF-8.
std::optional<std::size_t> CountUnits(std::string_view utf8);

// The number of bytes at the start of `utf8` that make exactly `units` UTF-16 units. Empty
// when the text ends first, is not valid UTF-8 there, or the count would end inside a
// character of two units.
std::optional<std::size_t> PrefixBytes(std::string_view utf8, std::size_t units);

}  // namespace Zorvikon::Utf16
