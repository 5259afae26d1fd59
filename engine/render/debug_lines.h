// Lines drawn for a while to look inside the game while building it: the world view shows
// them (over the world, thin) while its debug drawing is on.
//
// A line drawn with `seconds` 0 shows at the next Draw point only (in a frame, that
// frame's); otherwise at every Draw point until that much game time has passed.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/color.h"

namespace Zorvikon {

class Engine;

class DebugLines {
public:
    struct Line {
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        Color color;
        double until = 0.0;        // game time
        std::int64_t frame = 0;    // the frame it was drawn in
        bool shown = false;        // has been through a Draw point
    };

    static DebugLines& Of(Engine& engine);
    static void Draw(Engine& engine, glm::vec3 from, glm::vec3 to, Color color, float seconds = 0.0f);

    const std::vector<Line>& Lines() const { return lines_; }
    // Whether the line shows at a Draw point at `gameTime`.
    static bool Shows(const Line& line, double gameTime) { return !line.shown || line.until >= gameTime; }
    // After a Draw point at `gameTime`: every line was shown, those whose time is up go.
    void AfterDraw(double gameTime);

private:
    std::vector<Line> lines_;
};

}  // namespace Zorvikon
