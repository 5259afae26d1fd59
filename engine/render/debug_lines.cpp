#include "engine/render/debug_lines.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace Zorvikon {

DebugLines& DebugLines::Of(Engine& engine) { return engine.RunState<DebugLines>(); }

void DebugLines::Draw(Engine& engine, glm::vec3 from, glm::vec3 to, Color color, float seconds)
{
    DebugLines& lines = Of(engine);
    const double now = engine.time().GameTime();
    const std::int64_t frame = engine.time().FrameCount();
    // Lines from earlier frames whose time is up go here too, so they never pile up in a
    // session that shows no world view.
    std::erase_if(lines.lines_, [&](const Line& line) { return line.frame < frame && line.until <= now; });
    const double keep = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
    lines.lines_.push_back({from, to, color, now + keep, frame});
}

void DebugLines::AfterDraw(double gameTime)
{
    for (Line& line : lines_) line.shown = true;
    std::erase_if(lines_, [&](const Line& line) { return line.until <= gameTime; });
}

}  // namespace Zorvikon
