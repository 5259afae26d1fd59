// The menu: the game's title, the level the player is at, Play, which goes back to where
// the flow stands (Enter, Space and Esc press it too), and a promotion when one is served.
#pragma once

#include "engine/handle.h"

namespace Zorvikon {
class Button;
class Engine;
class View_InternalAdVideoPlayer;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

struct MenuScreen {
    Handle<Button> playButton;
    // Under Play: another game of the makers', when a promotion is served (promotion_card.h).
    Handle<View_InternalAdVideoPlayer> promotion;
};

MenuScreen BuildMenuScene(Engine& engine);

}  // namespace Zorvikon::Glowpost
