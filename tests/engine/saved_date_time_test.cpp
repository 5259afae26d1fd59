// Date-times saved in the settings store: what is written, what reads back, and saved bits
// that name no date-time.
#include "engine/packed_date_time.h"
#include "engine/saved_date_time.h"
#include "engine/saved_int64.h"
#include "engine/settings_store.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Offsets are passed to save and load in ticks, so ten hours behind is written as -10 * kHour.
constexpr std::int64_t kHour = DateTime::TicksPerHour;

TEST(SavedDateTime, ALocalTimeIsSavedPackedAndReadsBackLocal)
{
    LogCapture log;
    const DateTime claim = *DateTime::FromCivil(2026, 12, 23, 23, 0, 0, DateTimeKind::Local);
    auto store = SettingsStore::InMemory();
    SaveDateTime(*store, "DAILY_REWARD_LAST_LOG", claim, -10 * kHour);
    // The raw entry is compared too, so a save and load that were wrong in the same way could not
    // cancel out.
    EXPECT_EQ(GetInt64(*store, "DAILY_REWARD_LAST_LOG"), PackDateTime(claim, -10 * kHour));
    const std::optional<DateTime> back = LoadDateTime(*store, "DAILY_REWARD_LAST_LOG", -10 * kHour);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ticks, claim.ticks);
    EXPECT_EQ(back->kind, DateTimeKind::Local);
    // A key that was never saved gives an empty result without a warning, unlike saved bits that
    // name no date-time.
    EXPECT_FALSE(LoadDateTime(*store, "DAILY_REWARD_FIRST_LOG", 0));
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 0u);
}

TEST(SavedDateTime, AMissingHighHalfReadsAsZero)
{
    auto store = SettingsStore::InMemory();
    // The low half joins unsigned: -1 gives 0xFFFFFFFF ticks. Sign extension would also set the
    // two kind bits at the top, which must stay zero for Unspecified.
    store->SetInt("tip_lowBits", -1);
    const std::optional<DateTime> back = LoadDateTime(*store, "tip", 0);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ticks, 0xFFFFFFFF);
    EXPECT_EQ(back->kind, DateTimeKind::Unspecified);
}

TEST(SavedDateTime, BitsThatNameNoDateReadAsNotSavedWithAWarning)
{
    struct Case {
        const char* name;
        int low;
        int high;
    };
    // A high half of -1 sets bits 63 and 62 together. 0x3FFFFFFF clears both, leaving 62 tick bits
    // all set: 4611686018427387903, more than MaxTicks.
    const Case cases[] = {
        {"both kind bits", 0, -1},
        {"ticks beyond the maximum", -1, 0x3FFFFFFF},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Made anew for each case, so the count of one below covers that case alone.
        LogCapture log;
        auto store = SettingsStore::InMemory();
        store->SetInt("DAILY_REWARD_FIRST_LOG_lowBits", test.low);
        store->SetInt("DAILY_REWARD_FIRST_LOG_highBits", test.high);
        EXPECT_FALSE(LoadDateTime(*store, "DAILY_REWARD_FIRST_LOG", 0));
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "\"DAILY_REWARD_FIRST_LOG\""), 1u);
    }
}

TEST(SavedDateTime, ADateOutsideTheCalendarIsNotWritten)
{
    LogCapture log;
    auto store = SettingsStore::InMemory();
    // Built directly from ticks, one past the last valid value; zero entries afterwards means
    // neither half was stored.
    SaveDateTime(*store, "tip", DateTime{DateTime::MaxTicks + 1, DateTimeKind::Local}, 0);
    EXPECT_EQ(store->EntryCount(), 0u);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "\"tip\""), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
