// Turns a press of one of the selfie keys (Space and Enter unless authored otherwise) into
// the tap channel, as a finger tap on the game area would. Held keys repeating count once.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/input/key_input.h"

namespace Zorvikon::Glowpost {

class Behaviour_GLP_KeyTap : public Component {
public:
    // Authored in the scene.
    std::vector<Key> _keys = {Key::Space, Key::Enter};
    std::shared_ptr<VoidChannel> onTap;
    // While this answers true the keys do nothing (a panel or popup has the player's
    // attention, as it would catch a finger). Unset: never.
    std::function<bool()> _blocked;

protected:
    void OnEnabled() override;

private:
    void OnKeyDown(const KeyPress& press);
};

}  // namespace Zorvikon::Glowpost
