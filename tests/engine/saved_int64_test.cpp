// 64-bit values kept as two 32-bit entries: how the halves are stored and joined, what
// counts as present, and that both halves always travel in one commit.
#include <cstdint>
#include <limits>
#include <set>

#include "engine/saved_int64.h"
#include "engine/settings_store.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Keeps every batch it is asked to write.
class RecordingBackend final : public SettingsBackend {
public:
    explicit RecordingBackend(std::vector<std::set<std::string>>& batches) : batches_(batches) {}
    std::map<std::string, StoredValue> ReadAll() override { return {}; }
    WriteOutcome Write(const std::vector<SettingChange>& changes, bool) override
    {
        std::set<std::string>& batch = batches_.emplace_back();
        for (const SettingChange& change : changes) batch.insert(change.key);
        return {};
    }
    std::string Describe() const override { return "recording backend"; }

private:
    std::vector<std::set<std::string>>& batches_;
};

TEST(SavedInt64, HalvesAreStoredSignedAndJoinedWithTheLowHalfUnsigned)
{
    struct Case {
        std::int64_t value;
        int low;
        int high;
    };
    const Case cases[] = {
        {0, 0, 0},
        {1, 1, 0},
        {-1, -1, -1},
        {0x7FFFFFFF, 0x7FFFFFFF, 0},
        {0x80000000, std::numeric_limits<int>::min(), 0},  // low half with bit 31 set
        {0x1'8000'0001, std::numeric_limits<int>::min() + 1, 1},
        {-4611686090427387904, 1014444032, -1073741841},  // a packed local date-time
        {std::numeric_limits<std::int64_t>::max(), -1, 0x7FFFFFFF},
        {std::numeric_limits<std::int64_t>::min(), 0, std::numeric_limits<int>::min()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.value);
        auto store = SettingsStore::InMemory();
        SetInt64(*store, "value", test.value);
        EXPECT_EQ(store->GetInt("value_lowBits"), test.low);
        EXPECT_EQ(store->GetInt("value_highBits"), test.high);
        EXPECT_EQ(GetInt64(*store, "value", 7), test.value);
    }
}

TEST(SavedInt64, OnlyTheLowHalfDecidesPresenceAndAMissingHighHalfReadsAsZero)
{
    auto store = SettingsStore::InMemory();
    store->SetInt("onlyLow_lowBits", -1);
    EXPECT_TRUE(HasInt64(*store, "onlyLow"));
    EXPECT_EQ(GetInt64(*store, "onlyLow"), 0xFFFFFFFF);

    store->SetInt("onlyHigh_highBits", 5);
    EXPECT_FALSE(HasInt64(*store, "onlyHigh"));
    EXPECT_EQ(GetInt64(*store, "onlyHigh", -3), -3);

    SetInt64(*store, "both", 0x5'0000'0006);
    DeleteInt64(*store, "both");
    EXPECT_FALSE(store->HasKey("both_lowBits"));
    EXPECT_FALSE(store->HasKey("both_highBits"));
}

TEST(SavedInt64, BothHalvesTravelInOneCommit)
{
    std::vector<std::set<std::string>> batches;
    SettingsStore store(std::make_unique<RecordingBackend>(batches));
    SetInt64(store, "DAILY_REWARD_LAST_LOG", 0x1'0000'0002);
    store.Save();
    // Only the high half changes: the low half already holds its part in the store.
    SetInt64(store, "DAILY_REWARD_LAST_LOG", 0x3'0000'0002);
    store.Save();
    DeleteInt64(store, "DAILY_REWARD_LAST_LOG");
    store.Save();
    const std::set<std::string> both{"DAILY_REWARD_LAST_LOG_highBits", "DAILY_REWARD_LAST_LOG_lowBits"};
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0], both);
    EXPECT_EQ(batches[1], std::set<std::string>{"DAILY_REWARD_LAST_LOG_highBits"});
    EXPECT_EQ(batches[2], both);
}

}  // namespace
}  // namespace Zorvikon::Testing
