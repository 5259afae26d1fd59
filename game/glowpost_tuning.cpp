/*
 * Lays values from a JSON object over a scene setup, one member at a time. LoadTuning fetches the
 * asset and hands it to ApplyTuning, which reads the numbers through ReadNumber and the pose list
 * itself. A refused member logs a warning and leaves its field as it was, so one bad value doesn't
 * stop the others.
 */
#include "game/glowpost_tuning.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/resources.h"

namespace Zorvikon::Glowpost {
namespace {

void Refuse(const char* member, const char* why)
{
    Log::Warning(std::string("The tuning's \"") + member + "\" " + why + "; its default is kept.");
}

// An absent member is silent, but one present as null is refused as not a number.
template <class Number>
void ReadNumber(const nlohmann::json& tuning, const char* member, Number& into)
{
    auto found = tuning.find(member);
    if (found == tuning.end()) return;
    if (!found->is_number()) return Refuse(member, "is not a number");
    const double value = found->template get<double>();
    if (!std::isfinite(value) || value < 0.0) return Refuse(member, "is not a number of 0 or more");
    if constexpr (std::is_integral_v<Number>) {
        // Whole-number fields take at most 1,000,000, which keeps the cast within a 32-bit int.
        // The JSON type counts too: 100 passes, 100.0 is refused.
        if (!found->is_number_integer() || value > 1'000'000.0) return Refuse(member, "is not a whole number");
    }
    into = static_cast<Number>(value);
}

}  // namespace

GlowpostSceneSetup ApplyTuning(GlowpostSceneSetup setup, const nlohmann::json& tuning)
{
    if (!tuning.is_object()) {
        Log::Warning("The tuning is not a JSON object; the defaults are kept.");
        return setup;
    }
    ReadNumber(tuning, "selfieCooldown", setup.tuning.selfieCooldown);
    ReadNumber(tuning, "goalPerLevel", setup.tuning.goalPerLevel);
    ReadNumber(tuning, "followersPerLevel", setup.tuning.followersPerLevel);
    ReadNumber(tuning, "timeToIdleLike", setup.timeToIdleLike);
    ReadNumber(tuning, "welcomeBackMaxHours", setup.welcomeBackMaxHours);
    ReadNumber(tuning, "likesToChange", setup.likesToChange);
    if (auto poses = tuning.find("poses"); poses != tuning.end()) {
        bool names = poses->is_array();
        // One entry that isn't a string refuses the whole list. An empty array passes and replaces
        // the default poses with none.
        for (const auto& pose : *poses) names = names && pose.is_string();
        if (names)
            setup.poses = poses->get<std::vector<std::string>>();
        else
            Refuse("poses", "is not a list of names");
    }
    return setup;
}

GlowpostSceneSetup LoadTuning(Resources& resources, std::string_view path, GlowpostSceneSetup setup)
{
    std::optional<nlohmann::json> tuning = resources.LoadJson(path);
    return tuning ? ApplyTuning(std::move(setup), *tuning) : setup;
}

}  // namespace Zorvikon::Glowpost
