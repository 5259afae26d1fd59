// Numbers as the player and the settings store see them: the shortest text that reads
// back to the same value, with fixed words for the values that are not numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zorvikon {

// "NaN", "Infinity" and "-Infinity" for the special values.
std::string FloatToText(float value);
std::string DoubleToText(double value);

// The whole text must be a number; surrounding blanks are allowed.
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

}  // namespace Zorvikon
