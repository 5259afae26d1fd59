// The grid-merge demo: a 5 x 5 board under a tilted camera. Blocks are coloured by level
// (A + A makes B, B + B makes C, up to H); a spawner adds an A every 2 seconds while the
// game is played; each merge pays the merged blocks' worth in coins, shown at the top. A
// button (or the keys 1, 2, 3) switches between dragging, drawing a line and swiping
// (flicks or the arrow keys). Headless, a scripted finger drags blocks onto their twins.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "demos/demo.h"
#include "engine/handle.h"

namespace Zorvikon {
class Camera;
class Data_PossibleCombinations;
class GameManager;
}  // namespace Zorvikon

namespace Zorvikon::GridMerge {
class Manager_Grid;
}

namespace Zorvikon::Demos {

enum class MergeMode { Drag, Draw, Swipe };

// What the demo's content shares: the mode new blocks follow, and the merges made.
struct GridMergeState {
    MergeMode mode = MergeMode::Drag;
    int merges = 0;
};

class GridMergeDemo final : public Demo {
public:
    GridMergeDemo();

    void Build(Engine& engine) override;
    Color Background() const override;
    // Mode, coins, merges, and the board as five rows from the far edge (z = 4) to the near
    // one, a letter per block and '.' per free cell.
    nlohmann::json Summary() const override;
    // Drags a block along free cells onto a block like it, a cell every two frames.
    void ScriptFrame(Engine& engine, int frame, int cadence) override;

private:
    std::optional<std::vector<glm::ivec2>> FindMove() const;
    glm::vec2 PixelOverCell(glm::ivec2 cell) const;

    std::shared_ptr<GridMergeState> state_;
    std::shared_ptr<Data_PossibleCombinations> combinations_;
    Handle<GameManager> game_;
    Handle<GridMerge::Manager_Grid> grid_;
    Handle<Camera> camera_;
    std::vector<glm::ivec2> gesture_;  // cells still to visit; the first is under the finger
    int gestureFrame_ = 0;
};

}  // namespace Zorvikon::Demos
