// Days since the game was last opened, and the saved text of the opening moment.
#include <filesystem>
#include <optional>
#include <string>

#include "core/game_manager.h"
#include "core/open_date_text.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {
namespace {

// Checks how the game manager turns the saved opening moment into a count of whole days, when it
// writes the new moment, and which texts count as a date. The fixture pins the clock and its UTC
// offset; a helper then restarts the engine, plants a settings entry and runs one frame, after
// which the count can be read. The entry has to be in place before the manager starts. Two tests
// at the end use the formatter and parser alone, with no engine.
constexpr float kQuarter = 0.25f;

class OpenDayCountTest : public EngineTest {
protected:
    // Today is 23 December 2026 at 08:00 local time, still 22 December in UTC.
    OpenDayCountTest()
    {
        // With nine hours of offset, 23:00 UTC on the 22nd becomes 08:00 on the 23rd. Code that
        // took the UTC date would be a day short.
        clock->SetUtcOffset(9 * DateTime::TicksPerHour);
        clock->Set(*DateTime::FromCivil(2026, 12, 22, 23, 0, 0, DateTimeKind::Utc));
    }

    int DayCountWithEntry(const std::optional<std::string>& entry)
    {
        Restart();
        // Written after the restart so that it lands in the new engine's settings, and before the
        // manager, which reads it. No value leaves the key absent, as on a first launch.
        if (entry) engine().settings().SetString("Last Game Open Date", *entry);
        GameManager& manager = engine().CreateObject("Game Manager").AddComponent<GameManager>();
        Frames(1, kQuarter);
        return manager.gameClosedDayCount;
    }
};

TEST_F(OpenDayCountTest, CountsWholeDaysFromTheSavedMomentToTodayAtMidnight)
{
    // An unreadable entry acts as the first day of year 1, so the expected count comes from the
    // calendar function and not from a typed number.
    const std::int64_t daysSinceYearOne = DaysFromCivil(2026, 12, 23);
    struct Case {
        const char* entry;
        std::int64_t days;
    };
    // The span runs to today's midnight, not to 08:00, and its fraction is dropped. From 10:00 on
    // the 21st that is 38 hours, so 1 day; from 12:00 on 23 November it is 29.5 days, so 29.
    const Case cases[] = {
        {"12/22/2026 23:00:00", 0},  // yesterday, after midnight
        {"12/22/2026 07:00:00", 0},  // yesterday, more than 24 hours ago
        {"12/21/2026 10:00:00", 1},  // two days ago
        {"12/21/2026 00:00:00", 2},  // two days ago at midnight exactly
        {"12/23/2026 07:59:00", 0},  // earlier today: the negative span truncates to 0
        {"11/23/2026 12:00:00", 29},
        {"12/23/2025 00:00:00", 365},
        {"not a date", daysSinceYearOne},      // unreadable: counted from year 1
        {"23/12/2026 10:00:00", daysSinceYearOne},  // day and month swapped
        {"02/30/2026 10:00:00", daysSinceYearOne},
        {"12/21/2026 10:00", daysSinceYearOne},
        {"", daysSinceYearOne},
    };
    for (const Case& c : cases) EXPECT_EQ(DayCountWithEntry(std::string(c.entry)), c.days) << c.entry;
}

TEST_F(OpenDayCountTest, FirstLaunchCountsSevenNinesAndSavesOneSecondAfterTheFirstFrame)
{
    EXPECT_EQ(DayCountWithEntry(std::nullopt), 9999999);
    // The first frame ended at 0.25 s of game time; the entry is due at 1.25 s.
    Frames(3, kQuarter);
    EXPECT_FALSE(engine().settings().HasKey("Last Game Open Date"));
    Frames(1, kQuarter);
    EXPECT_EQ(engine().settings().GetString("Last Game Open Date"), "12/23/2026 08:00:00");
}

TEST_F(OpenDayCountTest, TheSaveWaitsForGameTime)
{
    Restart();
    // Twenty quarter-second frames pass, but at scale zero game time stands still, so the
    // one-second wait does not end.
    engine().time().SetTimeScale(0.0f);
    engine().CreateObject("Game Manager").AddComponent<GameManager>();
    Frames(20, kQuarter);
    EXPECT_FALSE(engine().settings().HasKey("Last Game Open Date"));
}

TEST_F(OpenDayCountTest, TheNextRunCountsFromThisRunsOpening)
{
    // A folder of its own: other runs of this test on the machine use theirs.
    const ScratchFolder directory("open-day-count");
    const std::filesystem::path file = directory / "settings.db";

    Restart(SettingsStore::OpenFile(file));
    GameManager* manager = &engine().CreateObject("Game Manager").AddComponent<GameManager>();
    manager->AddCoins(12.5f);
    manager->SaveCoins();
    Frames(8, kQuarter);

    clock->Advance(3 * 24 * 3600.0 + 3600.0);  // three days later at 09:00
    Restart(SettingsStore::OpenFile(file));
    manager = &engine().CreateObject("Game Manager").AddComponent<GameManager>();
    Frames(1, kQuarter);
    EXPECT_EQ(manager->coins, 12.5f);
    EXPECT_EQ(manager->gameClosedDayCount, 2);
    Restart();
}

TEST(OpenDateText, ReadsBackWhatItWrites)
{
    // Single-digit fields, both ends of the year range and a leap day; ticks are compared, so each
    // moment must survive to the second.
    const DateTime moments[] = {
        *DateTime::FromCivil(2026, 1, 2, 3, 4, 5, DateTimeKind::Local),
        *DateTime::FromCivil(1, 1, 1, 0, 0, 0, DateTimeKind::Local),
        *DateTime::FromCivil(9999, 12, 31, 23, 59, 59, DateTimeKind::Local),
        *DateTime::FromCivil(2024, 2, 29, 12, 30, 0, DateTimeKind::Local),
    };
    for (const DateTime& moment : moments) {
        std::string text = FormatOpenDate(moment);
        std::optional<DateTime> parsed = ParseOpenDate(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->ticks, moment.ticks) << text;
    }
    EXPECT_EQ(FormatOpenDate(moments[0]), "01/02/2026 03:04:05");
}

TEST(OpenDateText, RefusesAnythingElse)
{
    // Fields have fixed widths and nothing may surround them, not even a space or a sign. Ranges
    // follow the calendar: 29 February fails in 2025, and hour 24 and second 60 are refused.
    for (const char* text : {"1/2/2026 03:04:05", "01/02/2026 3:04:05", "01/02/2026 03:04:05 ", " 01/02/2026 03:04:05",
                             "01-02-2026 03:04:05", "13/02/2026 03:04:05", "00/02/2026 03:04:05",
                             "02/29/2025 03:04:05", "01/02/0000 03:04:05", "01/02/2026 24:00:00",
                             "01/02/2026 03:60:00", "01/02/2026 03:04:60", "+1/02/2026 03:04:05"})
        EXPECT_FALSE(ParseOpenDate(text)) << text;
}

}  // namespace
}  // namespace Zorvikon::Testing
