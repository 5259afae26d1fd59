// Turns vertical sync off and sets the target frame rate on its first frame.
#pragma once

#include "engine/component.h"

namespace Zorvikon {

class Behaviour_FPSUnlock : public Component {
public:
    explicit Behaviour_FPSUnlock(bool automatic = true, int maxFps = 0) : _auto(automatic), _maxFps(maxFps) {}

protected:
    void OnFirstFrame() override;

private:
    bool _auto;   // true: the display's refresh rate
    int _maxFps;  // frames per second, used when not automatic
};

}  // namespace Zorvikon
