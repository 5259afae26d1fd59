// An axis-aligned rectangle in screen pixels or canvas units: lower-left corner and size.
#pragma once

#include <glm/glm.hpp>

namespace Zorvikon {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Edges included, so a finger on a border hits the element.
    bool Contains(glm::vec2 point) const
    {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    static Rect FromCorners(glm::vec2 a, glm::vec2 b)
    {
        glm::vec2 low = glm::min(a, b);
        glm::vec2 high = glm::max(a, b);
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    // The overlap of two rectangles; an empty one (zero size) where they do not meet.
    static Rect Intersection(const Rect& a, const Rect& b)
    {
        glm::vec2 low = glm::max(a.Min(), b.Min());
        glm::vec2 high = glm::max(low, glm::min(a.Max(), b.Max()));
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Zorvikon
