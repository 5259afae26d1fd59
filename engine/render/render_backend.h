// Backends draw the world view's render list. The world view hands each frame's list to
// its backend at the Draw point: the null one, its default in headless runs and tests,
// only counts. The window's backend draws the last list with the screen's renderer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/render_list.h"

namespace Zorvikon {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Called at the engine's Draw point with the frame's list.
    virtual void Draw(const RenderList& list) = 0;
};

class NullRenderBackend final : public RenderBackend {
public:
    void Draw(const RenderList& list) override
    {
        ++frames_;
        lastTriangleCount_ = list.triangles.size();
    }
    std::int64_t Frames() const { return frames_; }
    std::size_t LastTriangleCount() const { return lastTriangleCount_; }

private:
    std::int64_t frames_ = 0;
    std::size_t lastTriangleCount_ = 0;
};

}  // namespace Zorvikon
