// The game's tuning as an authored data asset, read over the defaults of the scene setup:
//
//   { "selfieCooldown": 0.6, "goalPerLevel": 100, "followersPerLevel": 50,
//     "timeToIdleLike": 5, "likesToChange": 3, "poses": ["Pose_0", "Pose_1", "Pose_2"],
//     "welcomeBackMaxHours": 4 }
//
// Every member is optional. A member of the wrong type, or a number that is negative or not
// finite, keeps its default with a warning naming it.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/glowpost_scene.h"

namespace Zorvikon {
class Resources;
}

namespace Zorvikon::Glowpost {

// The setup with the asset's values applied; the setup as given when the asset is missing.
GlowpostSceneSetup ApplyTuning(GlowpostSceneSetup setup, const nlohmann::json& tuning);
GlowpostSceneSetup LoadTuning(Resources& resources, std::string_view path, GlowpostSceneSetup setup = {});

}  // namespace Zorvikon::Glowpost
