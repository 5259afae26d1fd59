// The effect of one finished selfie: a floating "+N" text and heart particles, copies of
// templates kept for the next selfie once they have floated away.
#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/object_template.h"
#include "game/effect_pool.h"

namespace Zorvikon::Glowpost {

class View_GLP_LikeEffect : public Component {
public:
    // Authored in the scene. Either template may be left unset to show no text or no
    // particle; the text template carries a text widget on its root or below it.
    bool _multiplyByLikes = false;  // one particle per like of the selfie instead of one
    // At most this many particles for one selfie (0: no limit), so a rich upgrade's many
    // likes do not bury the screen in hearts.
    int _maxParticles = 0;
    ObjectTemplate _text;
    ObjectTemplate _likeParticle;

    // Wired to the finished selfie.
    void SpawnText();

private:
    EffectPool pool_;
    // The "+N" of the last selfie: most selfies bring as many likes as the one before.
    std::int32_t shownLikes_ = 0;
    std::string plusText_;
};

}  // namespace Zorvikon::Glowpost
