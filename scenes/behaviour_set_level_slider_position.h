// Placed on a level's own objects: tells the level slider that this object is its start
// point (the moving one) or its end point.
#pragma once

#include "engine/component.h"

namespace Zorvikon {

class Behaviour_SetLevelSliderPosition : public Component {
public:
    bool _startPosition = false;  // authored: the start point, or else the end point

    // Without a level slider it does nothing.
    void TrySetPosition();

protected:
    void OnFirstFrame() override { TrySetPosition(); }
};

}  // namespace Zorvikon
