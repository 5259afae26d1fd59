// A 5 x 1 x 5 merge board under a tilted camera, with blocks A, B and C (A + A makes B,
// B + B makes C), a game manager in play, and fingers placed at projected world points.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/game_manager.h"
#include "engine/camera/camera.h"
#include "gridmerge/behaviour_mergeable_block.h"
#include "gridmerge/manager_grid.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {

inline constexpr int kCellLayer = 8;
inline constexpr int kBlockLayer = 9;
inline constexpr float kBlockHeight = 0.8f;

class BoardTest : public EngineTest {
protected:
    BoardTest();

    struct BlockOptions {
        bool swipe = false;  // carries a Behaviour_MergeSwipeInput
    };

    GridMerge::Behaviour_MergeableBlock& Place(const std::string& id, int x, int z);
    GridMerge::GridCell& Cell(int x, int z) const;
    // The block in the cell, or "" when it is free.
    std::string At(int x, int z) const;
    // The board as five rows from z = 4 down to z = 0, one character per cell ('.' free).
    std::string Board() const;

    // The pixel over the middle of a cell at a block's height: a block's top centre.
    glm::vec2 Pixel(int x, int z) const;
    glm::vec2 PixelOf(glm::vec3 world) const;
    // A cell's world position (its corner), where its block stands.
    glm::vec3 Corner(int x, int z) const;
    void Down(glm::vec2 pixel);
    void Move(glm::vec2 pixel);
    void Up(glm::vec2 pixel);

    // How often a list was raised, by block identifier and list name ("A.OnMerge").
    int Raised(const std::string& what) const;

    GameManager* game = nullptr;
    Camera* camera = nullptr;
    GridMerge::Manager_Grid* grid = nullptr;
    std::shared_ptr<Data_PossibleCombinations> combinations = std::make_shared<Data_PossibleCombinations>();
    BlockOptions blockOptions;
    std::map<std::string, int> raised;

    ObjectTemplate BlockTemplate(const std::string& id);

private:
    void BuildScene();
};

}  // namespace Zorvikon::Testing
