// Points the path agent on its object at a target object: while the setter is enabled, the
// agent's destination follows the target wherever it goes, taken at the start of each of
// the agent's frame steps. An empty target, or one that was destroyed, means no
// destination.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object.h"

namespace Zorvikon {

class PathAgent;

class DestinationSetter : public Component {
public:
    Handle<Object> target;

    // Sets or clears the agent's destination from the target.
    void Steer(PathAgent& agent) const;
};

}  // namespace Zorvikon
