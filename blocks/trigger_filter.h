// The filter triggers apply to what touches them: the other object's layer is in the mask
// and, when a tag is asked for, the object carries exactly that tag.
#pragma once

#include <string>

#include "engine/layer_mask.h"

namespace Zorvikon {

class Object;

bool PassesTriggerFilter(const Object& other, LayerMask layers, const std::string& tag);

}  // namespace Zorvikon
