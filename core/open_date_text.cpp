// Writing and strictly reading "MM/dd/yyyy HH:mm:ss".
#include "core/open_date_text.h"

#include <cstdio>

namespace Zorvikon {
namespace {

// Turns a moment into fixed-width text and back; the pattern gives the length and separators the
// reader insists on, with each 0 standing for any digit.
constexpr std::string_view kPattern = "00/00/0000 00:00:00";

int Digits(std::string_view text, std::size_t from, std::size_t count)
{
    int value = 0;
    // Needs characters already checked as digits: "12" goes 1, then 1 * 10 + 2.
    for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

}  // namespace

std::string FormatOpenDate(const DateTime& moment)
{
    // Six ints of at most 11 characters, five separators and the terminator need 72.
    char text[80];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", moment.Month(), moment.Day(), moment.Year(),
                  moment.Hour(), moment.Minute(), moment.Second());
    return text;
}

std::optional<DateTime> ParseOpenDate(std::string_view text)
{
    // Equal length keeps every index below in range, and refuses unpadded text such as "1/2/2024".
    if (text.size() != kPattern.size()) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool digitExpected = kPattern[i] == '0';
        bool isDigit = text[i] >= '0' && text[i] <= '9';
        if (digitExpected ? !isDigit : text[i] != kPattern[i]) return std::nullopt;
    }
    // FromCivil refuses 13 as a month, 30 February, 24 as an hour and the like.
    return DateTime::FromCivil(Digits(text, 6, 4), Digits(text, 0, 2), Digits(text, 3, 2), Digits(text, 11, 2),
                               Digits(text, 14, 2), Digits(text, 17, 2), DateTimeKind::Local);
}

}  // namespace Zorvikon
