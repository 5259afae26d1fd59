// What a navigation agent tells of its pace, for those that animate it: its velocity now
// and the speed it goes at most. Agents that move along paths implement it.
#pragma once

#include <glm/glm.hpp>

namespace Zorvikon {

class AgentSpeed {
public:
    virtual ~AgentSpeed() = default;
    virtual glm::vec3 AgentVelocity() const = 0;
    virtual float AgentMaxSpeed() const = 0;
};

}  // namespace Zorvikon
