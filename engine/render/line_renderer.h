// Draws a line through its points, `width` world units wide, in one colour, over the
// world's faces (lines are never hidden by them). Points are world positions, or local to
// the object when `useWorldSpace` is false.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/color.h"
#include "engine/component.h"

namespace Zorvikon {

class LineRenderer : public Component {
public:
    std::vector<glm::vec3> points;
    float width = 0.1f;
    Color color = Color::White();
    bool useWorldSpace = true;

    // The points in world space.
    std::vector<glm::vec3> WorldPoints() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Zorvikon
