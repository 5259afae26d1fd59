/*
 * Decides by layer and tag whether a contact counts.
 */
#include "blocks/trigger_filter.h"

#include "engine/object.h"

namespace Zorvikon {

bool PassesTriggerFilter(const Object& other, LayerMask layers, const std::string& tag)
{
    // An empty tag drops only the tag test; the layer must still match.
    return layers.Contains(other.Layer()) && (tag.empty() || other.CompareTag(tag));
}

}  // namespace Zorvikon
