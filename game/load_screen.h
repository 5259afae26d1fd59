// The load screen: over the scene being replaced while the next one loads, the game's
// title, a slider following the load and "Loading" dots, on a backdrop that keeps fingers
// from the scene below.
#pragma once

#include "engine/object_template.h"

namespace Zorvikon::Glowpost {

// Drawn over every game screen.
inline constexpr int kLoadScreenSortingOrder = 100;

ObjectTemplate LoadScreenTemplate();

}  // namespace Zorvikon::Glowpost
