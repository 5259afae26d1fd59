/*
 * Holds the browser build's number routines against the standard library's to_chars and
 * from_chars, which serve as the reference. Writing is compared as whole text over chosen edge
 * values and random bit patterns; reading is compared by error code, stopping place and value.
 */
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "web/shortest_chars.h"

namespace Zorvikon::Web {
namespace {

// Gives the reference text. A failure becomes the word "error", so two failures compare as equal
// and a failure on one side shows up as a difference.
template <class T>
std::string Desktop(T value)
{
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "error";
}

template <class T>
std::string Web(T value)
{
    char buffer[64];
    auto [end, error] = ShortestChars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "error";
}

// The browser build must write every number exactly as the desktop one does: stored settings
// and logs are compared across them.
TEST(ShortestChars, WritesWhatTheDesktopLibraryWrites)
{
    const double doubles[] = {0.0, -0.0, 1.0, 20.0, 1234.5, 0.1, 1e-5, 1.2e6, 1e6, 123456.0, 1e22, 1e21, 5e-324,
                              1.7976931348623157e308, 0.3, 2.5e-7, 100.0, 1e16, 123456789012345680.0, -42.125};
    for (double value : doubles) {
        EXPECT_EQ(Web(value), Desktop(value)) << value;
        EXPECT_EQ(Web(static_cast<float>(value)), Desktop(static_cast<float>(value))) << value;
    }
    EXPECT_EQ(Web(std::numeric_limits<float>::infinity()), Desktop(std::numeric_limits<float>::infinity()));
    EXPECT_EQ(Web(-std::numeric_limits<double>::infinity()), Desktop(-std::numeric_limits<double>::infinity()));

    std::mt19937_64 random(20270103);
    // Random bits reach exponents and subnormal numbers that evenly spread values would hardly
    // touch. The seed is fixed, so each run tests the same numbers, and the printed bits identify
    // a failing one.
    for (int i = 0; i < 20000; ++i) {
        const auto bits = random();
        float single;
        const auto low = static_cast<std::uint32_t>(bits);
        std::memcpy(&single, &low, sizeof single);
        double twice;
        std::memcpy(&twice, &bits, sizeof twice);
        if (!std::isnan(single)) {
            // ASSERT ends the test at the first difference, where EXPECT could print tens of
            // thousands of them.
            ASSERT_EQ(Web(single), Desktop(single)) << low;
        }
        if (!std::isnan(twice)) {
            ASSERT_EQ(Web(twice), Desktop(twice)) << bits;
        }
    }
}

TEST(ShortestChars, RefusesABufferTooSmall)
{
    // The text 1234.5 takes six characters and only four fit.
    char buffer[4];
    EXPECT_EQ(ShortestChars(buffer, buffer + sizeof buffer, 1234.5f).ec, std::errc::value_too_large);
}

TEST(ShortestChars, ReadsWhatTheDesktopLibraryReads)
{
    const char* texts[] = {"1.5", "-2", "1e10", "0.1", "1e-40", "1e-50", "1e39", "inf", "-infinity", "nan", "+1", " 1",
                           "0x10", "abc", "", "-", "12abc", "3.4028235e38", ".5", "1e"};
    for (const char* text : texts) {
        const char* last = text + std::strlen(text);
        // Both start from the same unlikely value, so a parse that reports success without storing
        // a result is noticed.
        float desktop = -7.0f, web = -7.0f;
        const auto expected = std::from_chars(text, last, desktop);
        const auto actual = ParseChars(text, last, web);
        EXPECT_EQ(actual.ec, expected.ec) << '"' << text << '"';
        // Offsets show how much text was used: "12abc" stops after 2 characters and is still a
        // success.
        EXPECT_EQ(actual.ptr - text, expected.ptr - text) << '"' << text << '"';
        // On an error there is no parsed value to compare, and a NaN is unequal even to itself, so
        // both are left out.
        if (expected.ec == std::errc() && !std::isnan(desktop)) {
            EXPECT_EQ(web, desktop) << '"' << text << '"';
        }
        double desktopDouble = -7.0, webDouble = -7.0;
        EXPECT_EQ(ParseChars(text, last, webDouble).ec, std::from_chars(text, last, desktopDouble).ec) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace Zorvikon::Web
