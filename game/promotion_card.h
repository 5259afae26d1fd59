// A card that shows one of the makers' other games: its video, title and subtitle and a
// button to its store page. It stays hidden until a promotion is fetched and picked (see
// View_InternalAdVideoPlayer): without a promotion server, a list, or for players who own
// no-ads, there is no card. Clicks are reported to analytics.
#pragma once

#include <glm/glm.hpp>

#include "engine/handle.h"

namespace Zorvikon {
class Engine;
class Object;
class View_InternalAdVideoPlayer;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

// The card, 920 x 380 canvas units, centred at `position` in `parent`.
Handle<View_InternalAdVideoPlayer> BuildPromotionCard(Engine& engine, Object& parent, glm::vec2 position);

}  // namespace Zorvikon::Glowpost
