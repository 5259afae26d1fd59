// How a renderer's surface looks: its colour (alpha blends it over what lies behind).
#pragma once

#include "engine/color.h"

namespace Zorvikon {

struct Material {
    Color color = Color::White();
};

}  // namespace Zorvikon
