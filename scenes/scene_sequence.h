// A sequence of scenes in playing order, as the scene flow's content authors it. A tutorial
// sequence is played once and skipped afterwards.
#pragma once

#include <string>
#include <vector>

namespace Zorvikon {

struct SceneSequence {
    // Completed tutorials are remembered by this name: unique among tutorial sequences.
    std::string _sequenceName;
    bool isTutorial = false;
    std::vector<std::string> sceneNames;
};

}  // namespace Zorvikon
