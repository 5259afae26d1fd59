// Starts the game's background music on its first frame, through the music manager.
#pragma once

#include <string>

#include "engine/component.h"

namespace Zorvikon::Glowpost {

class Behaviour_GLP_Soundtrack : public Component {
public:
    // Authored in the scene.
    std::string _music;
    bool _loop = true;

protected:
    void OnFirstFrame() override;
};

}  // namespace Zorvikon::Glowpost
