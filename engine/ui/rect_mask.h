// Clips what its element and everything under it draw to the element's rectangle, and
// keeps fingers outside that rectangle from reaching what is cut off (a scrolled list).
#pragma once

#include "engine/component.h"

namespace Zorvikon {

class RectMask : public Component {};

}  // namespace Zorvikon
