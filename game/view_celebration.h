// A bought upgrade is celebrated: what the player looks at pops (the character in its new
// look, the card with the next offer) and a burst of sparkles flies off the character.
// The sound of it is the front-end's, on the same channel.
#pragma once

#include <memory>
#include <vector>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object_template.h"
#include "game/effect_pool.h"

namespace Zorvikon {
class Object;
}

namespace Zorvikon::Glowpost {

class View_GLP_Celebration : public Component {
public:
    // Authored in the scene.
    std::shared_ptr<IntChannel> onUpgrade;  // only its raises: a step of the chain in this run
    std::vector<Handle<Object>> _pops;
    ObjectTemplate _sparkle;                // a floating effect, copied under this object
    int _sparkles = 14;
    float _popScale = 1.12f;
    float _popSeconds = 0.35f;

    void Celebrate();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    EffectPool pool_;  // the sparkles of earlier celebrations, once they have flown off
};

}  // namespace Zorvikon::Glowpost
