/*
 * Copies the custom speed into the playback state of the default clip.
 */
#include "movement/behaviour_custom_animation_speed.h"

#include "engine/animation/clip_player.h"
#include "engine/log.h"

namespace Zorvikon {

// SetCustomSpeed only stores the value; it reaches the clip when this runs.
void Behaviour_CustomAnimationSpeed::UpdateAnimationSpeed()
{
    ClipPlayer* player = GetComponent<ClipPlayer>();
    if (!player) {
        Log::Error("The animation speed of \"" + object().Name() + "\" has no clip player beside it.");
        return;
    }
    if (ClipState* state = player->State(player->DefaultClip())) state->speed = _customSpeed;
}

}  // namespace Zorvikon
