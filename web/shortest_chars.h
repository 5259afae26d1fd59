// Shortest round-trip texts of float and double by the standard's rules (the fewest digits
// that read back to the same value; fixed or exponent form, whichever is shorter, fixed on a
// tie) and their reading, over printf and strtod: what <charconv> gives the browser build
// (web/include/charconv), kept apart so the desktop tests can hold it against the desktop
// library's own conversions.
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace Zorvikon::Web {

template <class T>
T ReadBack(const char* text)
{
    if constexpr (sizeof(T) == sizeof(float))
        return std::strtof(text, nullptr);
    else
        return std::strtod(text, nullptr);
}

template <class T>
std::to_chars_result ShortestChars(char* first, char* last, T value)
{
    std::string text;
    if (std::signbit(value)) text.push_back('-');
    const T size = std::fabs(value);
    if (std::isinf(size)) {
        text += "inf";
    } else if (std::isnan(size)) {
        text += "nan";
    } else {
        constexpr int kMaxDigits = sizeof(T) == sizeof(float) ? 9 : 17;
        char scientific[64];
        int digitsCount = 1;
        for (; digitsCount <= kMaxDigits; ++digitsCount) {
            std::snprintf(scientific, sizeof scientific, "%.*e", digitsCount - 1, static_cast<double>(size));
            if (ReadBack<T>(scientific) == size) break;
        }
        // scientific: d[.ddd]e±XX
        std::string digits;
        const char* at = scientific;
        for (; *at != 'e'; ++at)
            if (*at != '.') digits.push_back(*at);
        const int exponent = std::atoi(at + 1);
        const int count = static_cast<int>(digits.size());

        std::string exponential = digits.substr(0, 1);
        if (count > 1) exponential += "." + digits.substr(1);
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        exponential += exponentText;

        std::string fixed;
        if (size == 0) {
            fixed = "0";
        } else if (exponent >= 0) {
            if (count <= exponent + 1) {
                // A whole number: its own digits, as many as the padded shortest ones but
                // the closest to the value (2098263552, not 2098263600).
                char whole[400];
                std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(size));
                fixed = whole;
            } else {
                fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                        digits.substr(static_cast<std::size_t>(exponent + 1));
            }
        } else {
            fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
        text += fixed.size() <= exponential.size() ? fixed : exponential;
    }
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

template <class T>
std::from_chars_result ParseChars(const char* first, const char* last, T& value)
{
    // The general form only: an optional minus, digits with a point, an exponent, or the
    // words inf, infinity and nan; never a plus or blanks, and "0x10" reads as the 0 before
    // the x (strtod would read it as hexadecimal).
    std::string text(first, last);
    text = text.substr(0, text.find_first_of("xX"));
    const std::size_t body = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == body || text[body] == '+' || std::isspace(static_cast<unsigned char>(text[body])))
        return {first, std::errc::invalid_argument};
    errno = 0;
    char* end = nullptr;
    T read{};
    if constexpr (sizeof(T) == sizeof(float))
        read = std::strtof(text.c_str(), &end);
    else
        read = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE && (read == 0 || std::isinf(read))) return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc()};
}

}  // namespace Zorvikon::Web
