/*
 * Turns a running total into a level and into the progress made and left inside that level. The
 * level comes from counting the thresholds passed and, for a list that continues, from dividing by
 * its last entry. The two progress methods take that level back and work out its start and end
 * with the same step rule, so the three must change together. Loading checks the shape and the
 * number ranges of the data before any of this runs.
 */
#include "progression/data_level_progress_list.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "progression/saturating_int64.h"

namespace Zorvikon::Progression {
namespace {

std::int64_t ListSize(const std::vector<std::int64_t>& list) { return static_cast<std::int64_t>(list.size()); }

bool ReadWholeNumber(const nlohmann::json& value, std::int64_t& number)
{
    // Tested first because the JSON library also counts unsigned numbers as integers, and a value
    // above the signed maximum would wrap in the signed read below. Numbers with a fraction part,
    // even 10.0, fail both tests.
    if (value.is_number_unsigned()) {
        const auto unsignedNumber = value.get<std::uint64_t>();
        if (unsignedNumber > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        number = static_cast<std::int64_t>(unsignedNumber);
        return true;
    }
    if (!value.is_number_integer()) return false;
    number = value.get<std::int64_t>();
    return true;
}

}  // namespace

bool Data_LevelProgressList::Continues() const
{
    // The last entry is also the divisor in LevelOf, so requiring it above 0 rules out a division
    // by zero.
    return autoType == LevelProgressAutoType::DOUBLE && !progressList.empty() && progressList.back() > 0;
}

bool Data_LevelProgressList::LacksContinuation() const
{
    return autoType == LevelProgressAutoType::DOUBLE && !Continues();
}

int Data_LevelProgressList::LevelOf(std::int64_t total) const
{
    // An entry equal to the total counts as passed. With [10, 30, 60], a total of 30 passes two
    // entries and gives level 3; a total below 10 gives level 1.
    const auto firstAbove = std::find_if(progressList.begin(), progressList.end(),
                                         [total](std::int64_t entry) { return entry > total; });
    const std::int64_t passed = firstAbove - progressList.begin();
    std::int64_t level = 1 + passed;
    // Every entry passed, so total >= last entry > 0: a whole number of steps.
    if (Continues() && passed == ListSize(progressList)) level = SaturatingAdd(passed, total / progressList.back());
    // Limited while still 64 bits wide, so the final cast to int cannot cut the value.
    level = std::min<std::int64_t>(level, std::numeric_limits<int>::max());
    if (levelCap > 0) level = std::min<std::int64_t>(level, levelCap);
    return static_cast<int>(level);
}

std::int64_t Data_LevelProgressList::CurrentProgressInLevel(int level, std::int64_t total) const
{
    const std::int64_t n = ListSize(progressList);
    const std::int64_t shown = std::max(level, 1);
    if (shown <= 1 || n == 0) return total;
    // Level 3 of [10, 30, 60] starts at entry 1, so a total of 35 gives 35 - 30 = 5.
    if (shown <= n) return SaturatingSub(total, progressList[static_cast<std::size_t>(shown - 2)]);
    if (!Continues()) return total;
    // Level 5 of the same list, when it continues, starts at (5 - 3) * 60 = 120, so a total of 130
    // gives 10.
    return SaturatingSub(total, SaturatingMul(shown - n, progressList.back()));
}

std::int64_t Data_LevelProgressList::RemainProgressInLevel(int level, std::int64_t total) const
{
    const std::int64_t n = ListSize(progressList);
    const std::int64_t shown = std::max(level, 1);
    std::int64_t remain = 0;
    if (shown <= n)
        remain = SaturatingSub(progressList[static_cast<std::size_t>(shown - 1)], total);
    else if (Continues())
        remain = SaturatingSub(SaturatingMul(shown - n + 1, progressList.back()), total);
    // Held at the cap, the total may lie past the level's end; nothing is left to make then.
    return std::max<std::int64_t>(remain, 0);
}

std::shared_ptr<Data_LevelProgressList> Data_LevelProgressList::LoadFromJson(const nlohmann::json& json)
{
    const auto refuse = [](const std::string& why) {
        Log::Error("The level progress list is rejected: " + why + ".");
        return nullptr;
    };
    if (!json.is_object()) return refuse("it must be an object");
    auto list = std::make_shared<Data_LevelProgressList>();
    for (const auto& [key, value] : json.items()) {
        if (key == "id") {
            if (!value.is_string()) return refuse("\"id\" must be a text");
            list->id = value.get<std::string>();
        } else if (key == "autoType") {
            // A value that is not a text equals neither name and falls through to the refusal.
            if (value == "NONE")
                list->autoType = LevelProgressAutoType::NONE;
            else if (value == "DOUBLE")
                list->autoType = LevelProgressAutoType::DOUBLE;
            else
                return refuse("\"autoType\" must be \"NONE\" or \"DOUBLE\"");
        } else if (key == "levelCap") {
            std::int64_t cap = 0;
            // The range is checked on the wide number, so 3000000000 is refused instead of being
            // narrowed into another cap.
            if (!ReadWholeNumber(value, cap) || cap < std::numeric_limits<int>::min() || cap > std::numeric_limits<int>::max())
                return refuse("\"levelCap\" must be a whole number");
            list->levelCap = static_cast<int>(cap);
        } else if (key == "progressList") {
            if (!value.is_array()) return refuse("\"progressList\" must be a list of whole numbers");
            for (const nlohmann::json& entry : value) {
                std::int64_t threshold = 0;
                if (!ReadWholeNumber(entry, threshold)) return refuse("\"progressList\" must be a list of whole numbers");
                list->progressList.push_back(threshold);
            }
        } else {
            // Refusing unknown keys makes a misspelt "levelCap" an error rather than a list that
            // silently has no cap.
            return refuse("\"" + key + "\" is no field of it");
        }
    }
    if (!json.contains("progressList")) return refuse("it has no \"progressList\"");
    return list;
}

}  // namespace Zorvikon::Progression
