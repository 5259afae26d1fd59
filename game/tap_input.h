// Turns a finger tap on the game area (not on a UI control) into the tap channel.
#pragma once

#include <memory>

#include "engine/channel.h"
#include "engine/component.h"

namespace Zorvikon {
struct Finger;
}

namespace Zorvikon::Glowpost {

class Behaviour_GLP_TapInput : public Component {
public:
    // Authored in the scene.
    std::shared_ptr<VoidChannel> onTap;

protected:
    void OnEnabled() override;

private:
    void TapLike(const Finger& finger);
};

}  // namespace Zorvikon::Glowpost
