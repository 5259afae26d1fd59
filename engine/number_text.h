// Numbers as the settings store and the logs see them (the shortest text that reads back to
// the same value, with fixed words for the values that are not numbers), and as the player
// sees them (short, never in exponent form).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zorvikon {

// "NaN", "Infinity" and "-Infinity" for the special values.
std::string FloatToText(float value);
std::string DoubleToText(double value);

// The one form of every number shown to a player, short enough for a counter's box:
// - below 10 000: plain digits, with one decimal only when the value has a fraction
//   ("0", "999", "1234.5");
// - from 10 000 on: three significant digits, cut (never rounded up, so a player never
//   sees more than there is) and followed by the size: K, M, B, T, then aa, ab, ... zz
//   ("12.3K", "100K", "4.56M", "2.14B");
// - minus signs kept; "∞" and "-∞" for the infinities, "—" for a value that is no number.
std::string DisplayNumber(double value);
// A span of time as a player reads it, in its two largest units, cut, never rounded up:
// "45 s", "12 min", "2 h 5 min", "2 h", "1 day 3 h", "3 days". Nothing, a negative span
// or one that is no number reads "0 s".
std::string DisplayDuration(double seconds);

// The whole text must be a number; surrounding blanks are allowed.
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

}  // namespace Zorvikon
