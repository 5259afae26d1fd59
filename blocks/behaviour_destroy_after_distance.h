// Destroys its object once it has gone far enough: at the end of every frame, on each axis
// whose target is not 0, a position at or past the target on that axis ends it. Only
// movement toward the positive side of a watched axis can reach its target from below.
#pragma once

#include <glm/glm.hpp>

#include "engine/component.h"

namespace Zorvikon {

class Behaviour_DestroyAfterDistance : public Component {
public:
    glm::vec3 targetPosition{0.0f};
    // Where the object was when the component was created.
    glm::vec3 startPosition{0.0f};

protected:
    void OnCreated() override { startPosition = transform().Position(); }
    void OnFirstFrame() override { StartRoutine(Watch()); }

private:
    Routine Watch();
    bool Reached() const;
};

}  // namespace Zorvikon
