// What the world view hands its backend at the Draw point: the world as flat-shaded
// triangles on the screen, in drawing order (back to front, then lines over them).
// Positions are screen pixels from the lower-left corner, y up.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/color.h"

namespace Zorvikon {

struct RenderTriangle {
    std::array<glm::vec2, 3> points;
    Color color;
    float depth = 0.0f;    // distance in front of the camera, for faces; 0 for lines
    int sortingOrder = 0;  // of the face's renderer
};

struct RenderList {
    glm::vec2 screenSize{0.0f};
    std::vector<RenderTriangle> triangles;
    std::size_t faceCount = 0;  // the first ones are faces, the rest lines

    void Clear()
    {
        triangles.clear();
        faceCount = 0;
    }
};

}  // namespace Zorvikon
