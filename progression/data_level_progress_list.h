// The thresholds that map a progression's total onto levels, loaded by resource path:
//
//   { "id": "CreatorXp", "autoType": "DOUBLE", "levelCap": 0, "progressList": [10, 30, 60] }
//
// Entry k (from 0) is the total needed to reach level k + 2. Beyond the list a NONE list
// has no more levels; a DOUBLE list goes on in steps of its last entry E: level n + 1 at E,
// n + 2 at 2E, n + 3 at 3E, ... (for a list of n entries), so its levels never drop when the
// total passes the last entry. A DOUBLE list that is empty or whose last entry is not above
// 0 has nothing to step by and stops like a NONE list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Zorvikon::Progression {

enum class LevelProgressAutoType { NONE = 0, DOUBLE = 1 };

class Data_LevelProgressList {
public:
    std::string id;  // the list's name, for people; nothing looks it up
    LevelProgressAutoType autoType = LevelProgressAutoType::NONE;
    int levelCap = 0;  // the highest level; 0 or less: no cap
    std::vector<std::int64_t> progressList;

    // The level a total reaches, from 1, at most levelCap (and the largest int).
    int LevelOf(std::int64_t total) const;
    // Progress made in the level and still needed for the next one. A level below 1 reads
    // as 1. Past the end of a list that stops, the whole total is the progress made and
    // nothing remains; at the cap nothing remains either.
    std::int64_t CurrentProgressInLevel(int level, std::int64_t total) const;
    std::int64_t RemainProgressInLevel(int level, std::int64_t total) const;
    // A DOUBLE list that cannot go on past its end (see above).
    bool LacksContinuation() const;

    // None, with an error line, unless "progressList" is a list of whole numbers and the
    // other fields, when present, are a text "id", "NONE" or "DOUBLE" for "autoType" and a
    // whole number "levelCap".
    static std::shared_ptr<Data_LevelProgressList> LoadFromJson(const nlohmann::json& json);

private:
    bool Continues() const;
};

}  // namespace Zorvikon::Progression
