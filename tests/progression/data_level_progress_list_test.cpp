// Levels, progress in the level and what remains of it, for lists that stop, lists that go
// on in steps of their last entry, capped lists and lists that cannot go on; and the lists
// read from their JSON form.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "progression/data_level_progress_list.h"

namespace Zorvikon::Testing {
namespace {

using Progression::Data_LevelProgressList;
using Progression::LevelProgressAutoType;

constexpr auto NONE = LevelProgressAutoType::NONE;
constexpr auto DOUBLE = LevelProgressAutoType::DOUBLE;
constexpr std::int64_t kMaxTotal = std::numeric_limits<std::int64_t>::max();

struct LevelCase {
    std::vector<std::int64_t> list;
    LevelProgressAutoType type;
    int cap;
    std::int64_t total;
    int level;
    std::int64_t current;
    std::int64_t remain;
};

TEST(LevelProgressList, MapsTotalsOntoLevelsAndProgressInTheLevel)
{
    const std::vector<std::int64_t> three{100, 300, 600};
    const std::vector<LevelCase> cases = {
        // A list that stops after its last entry.
        {three, NONE, 0, 0, 1, 0, 100},
        {three, NONE, 0, 99, 1, 99, 1},
        {three, NONE, 0, 100, 2, 0, 200},
        {three, NONE, 0, 350, 3, 50, 250},
        {three, NONE, 0, 599, 3, 299, 1},
        {three, NONE, 0, 600, 4, 600, 0},
        {three, NONE, 0, 700, 4, 700, 0},
        // A one-entry list that goes on in steps of its entry.
        {{100}, DOUBLE, 0, 0, 1, 0, 100},
        {{100}, DOUBLE, 0, 100, 2, 0, 100},
        {{100}, DOUBLE, 0, 250, 3, 50, 50},
        {{100}, DOUBLE, 0, 1000, 11, 0, 100},
        // A longer one never drops past its end: 600 for level 4, then every 600 more.
        {three, DOUBLE, 0, 0, 1, 0, 100},
        {three, DOUBLE, 0, 99, 1, 99, 1},
        {three, DOUBLE, 0, 100, 2, 0, 200},
        {three, DOUBLE, 0, 599, 3, 299, 1},
        {three, DOUBLE, 0, 600, 4, 0, 600},
        {three, DOUBLE, 0, 700, 4, 100, 500},
        {three, DOUBLE, 0, 1199, 4, 599, 1},
        {three, DOUBLE, 0, 1200, 5, 0, 600},
        {three, DOUBLE, 0, 2000, 6, 200, 400},
        // The cap holds the level; nothing remains to make there.
        {three, NONE, 3, 700, 3, 400, 0},
        {three, DOUBLE, 5, 5000, 5, 3800, 0},
        // Nothing to count by: level 1 for every total.
        {{}, NONE, 0, 0, 1, 0, 0},
        {{}, NONE, 0, 5000, 1, 5000, 0},
        {{}, DOUBLE, 0, 5000, 1, 5000, 0},
        // A last entry that is no step: the list stops instead.
        {{0}, DOUBLE, 0, 5000, 2, 5000, 0},
        {{50, -10}, DOUBLE, 0, 5000, 3, 5000, 0},
        // Below every entry, negative totals stay at level 1.
        {three, NONE, 0, -40, 1, -40, 140},
        // The largest totals: the level stops at the largest int, the sums at the int64 limits.
        {{1}, DOUBLE, 0, kMaxTotal, std::numeric_limits<int>::max(), kMaxTotal - std::numeric_limits<int>::max() + 1, 0},
        {{1}, NONE, 0, kMaxTotal, 2, kMaxTotal, 0},
    };
    for (const LevelCase& c : cases) {
        Data_LevelProgressList list;
        list.progressList = c.list;
        list.autoType = c.type;
        list.levelCap = c.cap;
        const std::string label = "total " + std::to_string(c.total) + (c.type == DOUBLE ? " DOUBLE" : " NONE") +
                                  " cap " + std::to_string(c.cap) + " entries " + std::to_string(c.list.size());
        const int level = list.LevelOf(c.total);
        EXPECT_EQ(level, c.level) << label;
        EXPECT_EQ(list.CurrentProgressInLevel(level, c.total), c.current) << label;
        EXPECT_EQ(list.RemainProgressInLevel(level, c.total), c.remain) << label;
    }
}

TEST(LevelProgressList, ALevelNotCountedYetReadsAsTheFirst)
{
    Data_LevelProgressList list;
    list.progressList = {100, 300, 600};
    for (int level : {0, -3}) {
        EXPECT_EQ(list.CurrentProgressInLevel(level, 40), 40) << level;
        EXPECT_EQ(list.RemainProgressInLevel(level, 40), 60) << level;
    }
}

TEST(LevelProgressList, OnlyADoubleListWithoutAStepLacksAContinuation)
{
    struct Case {
        std::vector<std::int64_t> list;
        LevelProgressAutoType type;
        bool lacks;
    };
    for (const Case& c : std::vector<Case>{{{}, DOUBLE, true}, {{0}, DOUBLE, true}, {{10, -1}, DOUBLE, true},
                                           {{10}, DOUBLE, false}, {{}, NONE, false}, {{0}, NONE, false}}) {
        Data_LevelProgressList list;
        list.progressList = c.list;
        list.autoType = c.type;
        EXPECT_EQ(list.LacksContinuation(), c.lacks) << c.list.size() << " entries";
    }
}

TEST(LevelProgressList, ReadsItsJsonForm)
{
    const auto list = Data_LevelProgressList::LoadFromJson(nlohmann::json::parse(
        R"({"id": "XP", "autoType": "DOUBLE", "levelCap": 12, "progressList": [10, 30, 9000000000]})"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->id, "XP");
    EXPECT_EQ(list->autoType, DOUBLE);
    EXPECT_EQ(list->levelCap, 12);
    EXPECT_EQ(list->progressList, (std::vector<std::int64_t>{10, 30, 9000000000}));

    const auto bare = Data_LevelProgressList::LoadFromJson(nlohmann::json::parse(R"({"progressList": []})"));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->autoType, NONE);
    EXPECT_EQ(bare->levelCap, 0);
    EXPECT_TRUE(bare->progressList.empty());
}

TEST(LevelProgressList, RefusesJsonItCannotUse)
{
    const std::vector<std::string> refused = {
        R"([10, 20])",
        R"({"autoType": "NONE"})",
        R"({"progressList": [10, 20.5]})",
        R"({"progressList": [10, "20"]})",
        R"({"progressList": [18446744073709551615]})",
        R"({"progressList": 10})",
        R"({"progressList": [], "autoType": "TRIPLE"})",
        R"({"progressList": [], "autoType": 1})",
        R"({"progressList": [], "levelCap": "3"})",
        R"({"progressList": [], "levelCap": 3000000000})",
        R"({"progressList": [], "id": 4})",
        R"({"progressList": [], "thresholds": [1]})",
    };
    for (const std::string& text : refused) {
        LogCapture log;
        EXPECT_EQ(Data_LevelProgressList::LoadFromJson(nlohmann::json::parse(text)), nullptr) << text;
        EXPECT_EQ(log.CountOf(LogLevel::Error), 1u) << text;
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
