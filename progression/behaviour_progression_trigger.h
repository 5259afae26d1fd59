// Feeds a progression while something stands in range: every `_tickRate` seconds, the first
// collider on `_layer` within `_range` of this object (and carrying `_tag`, unless that is
// empty) adds `_progressPerTick` to the progression and raises OnTick.
//
// The checks run in the calls by name while the component is enabled, the first one in the
// frame it is enabled (after that frame's first-frame calls, so a progression made with it
// has loaded its saved total). A progression at its level cap is fed nothing and no tick
// is raised: what pays for ticks pays for nothing then.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/layer_mask.h"

namespace Zorvikon {
class Collider;
}

namespace Zorvikon::Progression {

class Behaviour_Progression;

class Behaviour_ProgressionTrigger : public Component {
public:
    static constexpr const char* CHECK_CALL = "CheckTrigger";

    Handle<Behaviour_Progression> _progression;
    std::string _tag;  // empty: any object
    LayerMask _layer;
    float _range = 1.0f;
    float _tickRate = 0.1f;  // seconds between checks
    std::int64_t _progressPerTick = 1;
    std::array<Collider*, 1> _colliderResult{};
    WiredEvent<> OnTick;

    float progressPerTick() const { return static_cast<float>(_progressPerTick); }
    void CheckTrigger();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool warnedOfProgression_ = false;
};

}  // namespace Zorvikon::Progression
