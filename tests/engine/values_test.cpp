// Small value helpers: colour equality, number texts, calendar dates, random ranges and resource paths.
#include <cmath>
#include <fstream>

#include "engine/color.h"
#include "engine/date_time.h"
#include "engine/number_text.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {
namespace {

using ValuesTest = EngineTest;

// The text has to give back the very same float, so a third needs all eight digits: 0.33333334.
TEST_F(ValuesTest, FloatsPrintInTheShortestFormThatReadsBack)
{
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& test : {Case{0.1f, "0.1"}, Case{1.0f, "1"}, Case{-2.5f, "-2.5"}, Case{100.0f, "100"},
                             Case{1.0f / 3.0f, "0.33333334"}, Case{NAN, "NaN"}, Case{INFINITY, "Infinity"},
                             Case{-INFINITY, "-Infinity"}}) {
        EXPECT_EQ(FloatToText(test.value), test.text);
        // NaN never equals itself, so the exact comparison is kept to finite values.
        if (std::isfinite(test.value)) {
            EXPECT_EQ(ParseFloat(FloatToText(test.value)), test.value);
        }
    }
}

TEST_F(ValuesTest, PlayersSeePlainDigitsThenThreeCutDigitsAndASize)
{
    struct Case {
        double value;
        const char* text;
    };
    // Below 10,000 a number keeps plain digits with at most one decimal, rounded, which turns
    // 2.9999998 into 3. From there three digits are kept and the rest is cut: 2147483647 is 2.14B.
    // After T come letter pairs, one for each further factor of 1000: 1e15 is aa and 1e18 is ab.
    // 1e308 is 100 times 1000 to the power 102, which is 97 steps past aa: 3 x 26 + 19, hence dt.
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {999.0, "999"},
        {1000.0, "1000"},
        {1234.5, "1234.5"},
        {2.9999998, "3"},
        {9999.0, "9999"},
        {9999.96, "9.99K"},  // never rounded up into a fifth plain digit
        {10000.0, "10K"},
        {12345.0, "12.3K"},
        {100000.0, "100K"},
        {999999.0, "999K"},  // cut, not rounded up to a size that is not there
        {1e6, "1M"},
        {4.56e6, "4.56M"},
        {1.5e9, "1.5B"},
        {2147483647.0, "2.14B"},
        {7.8e12, "7.8T"},
        {1e15, "1aa"},
        {2.5e18, "2.5ab"},
        {1e308, "100dt"},
        {-12345.0, "-12.3K"},
        {-0.04, "0"},
        {INFINITY, "\u221e"},
        {-INFINITY, "-\u221e"},
        {NAN, "\u2014"},
    };
    for (const Case& test : cases) EXPECT_EQ(DisplayNumber(test.value), test.text) << test.value;
}

TEST_F(ValuesTest, PlayersSeeSpansOfTimeInTheirTwoLargestUnits)
{
    struct Case {
        double seconds;
        const char* text;
    };
    // Smaller units are cut, never rounded up: 719 s is 11 min 59 s and shows 11 min. A second
    // unit of zero is left out, as in 3 days. 1e12 s is 11,574,074 days and 1.8 hours; the days
    // take the short number form, which gives 11.5M days 1 h. Negative spans and NaN read as 0 s.
    const Case cases[] = {
        {0.0, "0 s"},        {-5.0, "0 s"},          {NAN, "0 s"},           {0.9, "0 s"},
        {45.7, "45 s"},      {60.0, "1 min"},        {719.0, "11 min"},      {3600.0, "1 h"},
        {7500.0, "2 h 5 min"}, {86399.0, "23 h 59 min"}, {86400.0, "1 day"}, {97200.0, "1 day 3 h"},
        {259200.0, "3 days"}, {1e12, "11.5M days 1 h"}, {INFINITY, "\u221e days"},
    };
    for (const Case& test : cases) EXPECT_EQ(DisplayDuration(test.seconds), test.text) << test.seconds;
}

TEST_F(ValuesTest, ColoursAreApproximatelyEqualOnlyUpToRounding)
{
    const Color base{0.2f, 0.4f, 0.6f, 1.0f};
    // The cases close in on the tolerance from both sides: a channel off by 4e-6 still matches,
    // one off by 2e-5 does not.
    const struct {
        Color other;
        bool equal;
    } cases[] = {
        {base, true},
        {{0.2f + 4e-6f, 0.4f, 0.6f, 1.0f}, true},
        {{0.2f, 0.4f, 0.6f, 1.0f - 4e-6f}, true},
        {{0.2f + 2e-5f, 0.4f, 0.6f, 1.0f}, false},
        {{0.2f, 0.4f, 0.6f, 0.5f}, false},  // alpha counts
        {{0.2f, 0.4f, 0.61f, 1.0f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ApproximatelyEqual(base, c.other), c.equal) << c.other.r << " " << c.other.a;
        // Swapping the two colours must not change the answer.
        EXPECT_EQ(ApproximatelyEqual(c.other, base), c.equal);
    }
}

TEST_F(ValuesTest, ParsingTakesOnlyWholeNumbers)
{
    // Spaces around the digits and a leading plus are accepted, but one stray character refuses
    // the whole text.
    EXPECT_EQ(ParseInt(" 42 "), 42);
    EXPECT_EQ(ParseInt("+7"), 7);
    EXPECT_FALSE(ParseInt("4x"));
    EXPECT_FALSE(ParseInt(""));
    // This is beyond the largest 32-bit int, 2147483647, and is refused rather than wrapped or
    // clamped.
    EXPECT_FALSE(ParseInt("99999999999"));
    EXPECT_EQ(ParseFloat("1.5"), 1.5f);
    EXPECT_FALSE(ParseFloat("1.5.2"));
}

TEST_F(ValuesTest, CivilDatesRoundTripThroughTicks)
{
    // The dates are the places where calendar arithmetic tends to slip: the first and last day of
    // the range, a leap day, and the first of March in 2000, a century year that is a leap year.
    for (auto [y, m, d] : {std::tuple{1, 1, 1}, {2024, 2, 29}, {1970, 1, 1}, {9999, 12, 31}, {2000, 3, 1}}) {
        auto date = DateTime::FromCivil(y, m, d, 13, 14, 15);
        ASSERT_TRUE(date);
        EXPECT_EQ(date->Year(), y);
        EXPECT_EQ(date->Month(), m);
        EXPECT_EQ(date->Day(), d);
        EXPECT_EQ(date->Hour(), 13);
        EXPECT_EQ(date->Second(), 15);
    }
    // Ticks count from the first day of year 1, so that midnight is 0.
    EXPECT_EQ(DateTime::FromCivil(1, 1, 1)->ticks, 0);
    EXPECT_FALSE(DateTime::FromCivil(2023, 2, 29));
    EXPECT_FALSE(DateTime::FromCivil(0, 1, 1));
    // From year 1 to 1970 there are 719,162 days of 864,000,000,000 ticks each, a tick being 100
    // nanoseconds.
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ticks, 621355968000000000);
}

TEST_F(ValuesTest, RandomRangesStayInsideAndRepeatForASeed)
{
    Random a(7);
    Random b(7);
    for (int i = 0; i < 1000; ++i) {
        int value = a.Range(2, 5);
        EXPECT_GE(value, 2);
        EXPECT_LT(value, 5);
        // Both generators are drawn once per pass. An extra draw from either would put the two
        // sequences out of step.
        EXPECT_EQ(value, b.Range(2, 5));
    }
    // A range with nothing in it gives back its first argument, whether it is empty or reversed.
    EXPECT_EQ(a.Range(3, 3), 3);
    EXPECT_EQ(a.Range(5, 1), 5);
}

TEST_F(ValuesTest, ResourcePathsStayInsideTheResourcesFolder)
{
    ScratchFolder scratch("resources");
    const std::filesystem::path& root = scratch.path();
    std::filesystem::create_directories(root / "Zorvikon");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before anything reads it. Callers name the resource without its .json ending.
    std::ofstream(root / "Zorvikon" / "StoreUrl.json") << R"({"url": "https://example.invalid/app"})";
    std::ofstream(root / "broken.json") << "{ not json";
    Resources resources(root);
    ASSERT_TRUE(resources.LoadJson("Zorvikon/StoreUrl"));
    EXPECT_EQ((*resources.LoadJson("Zorvikon/StoreUrl"))["url"], "https://example.invalid/app");
    EXPECT_FALSE(resources.LoadJson("../etc/passwd"));
    EXPECT_FALSE(resources.LoadJson("/etc/passwd"));
    EXPECT_FALSE(resources.LoadJson("broken"));
    EXPECT_FALSE(resources.LoadJson("missing"));
    // Each of the four refused loads leaves one warning, whatever the reason, and the loads that
    // worked leave none.
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 4u);
}

}  // namespace
}  // namespace Zorvikon::Testing
