// The idle timer: announces an automatic selfie after a stretch of game time without a reset.
#pragma once

#include <memory>

#include "engine/channel.h"
#include "engine/component.h"

namespace Zorvikon::Glowpost {

class Behaviour_GLP_IdleLike : public Component {
public:
    // Authored in the scene: seconds of game time between two idle selfies.
    float _timeToLike = 0.0f;
    std::shared_ptr<VoidChannel> onIdleLike;

    // (Re)starts the wait from zero; nothing starts the timer before the first call.
    void ResetIdleLike();

private:
    Routine IdleRoutine();
};

}  // namespace Zorvikon::Glowpost
