// Gives the renderer on its object a colour picked at random from a list, on its first
// frame. An empty list, or no renderer, is a warning.
#pragma once

#include <vector>

#include "engine/color.h"
#include "engine/component.h"

namespace Zorvikon {

class MeshRenderer;

class Behaviour_ColorChanger : public Component {
public:
    std::vector<Color> _colors;

protected:
    void OnFirstFrame() override;

private:
    Handle<MeshRenderer> _objRenderer;
};

}  // namespace Zorvikon
