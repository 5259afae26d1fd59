/*
 * Sets up a 5 by 5 board, one layer high, with camera, game manager and grid, and lets a test
 * place blocks, read the board as text and send touches to it. The constructor builds the scene in
 * one build scope and then starts play, so a test begins in a running game. Tests speak in cell
 * coordinates x and z, which are turned into world positions by the grid and into pixels by the
 * camera. Blocks report their events to counters in the fixture, so it must outlive them.
 */
#include "tests/gridmerge/board_fixture.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/input/touch_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/screen.h"
#include "gridmerge/behaviour_grid_position_indicator.h"
#include "gridmerge/merge_swipe_input.h"

namespace Zorvikon::Testing {

BoardTest::BoardTest()
{
    Screen::Of(engine()).SetSize(1080.0f, 1920.0f);
    {
        Engine::BuildScope build(engine());
        BuildScene();
    }
    // Comes after the build scope has closed, so play starts on a finished scene.
    game->PlayGame();
}

void BoardTest::BuildScene()
{
    Object& eye = engine().CreateObject("Camera");
    eye.SetTag("MainCamera");
    // With five cells of size 1, x = 2.5 is the middle of the board's width.
    eye.transform().SetPosition({2.5f, 8.0f, -4.0f});
    eye.transform().SetRotation(glm::angleAxis(glm::radians(55.0f), glm::vec3(1, 0, 0)));
    camera = &eye.AddComponent<Camera>();

    game = &engine().CreateObject("Game").AddComponent<GameManager>();
    game->canLoadCoinsOnStart = false;
    game->canLoadGemOnStart = false;

    for (const char* id : {"A", "B"}) {
        // Two "A" make a "B" and two "B" make a "C". Nothing combines "C", so the chain ends
        // there.
        const std::string next = id == std::string("A") ? "B" : "C";
        combinations->_possibleCombinations.push_back({{id, id}, BlockTemplate(next)});
    }

    Object& origin = engine().CreateObject("Origin");
    Object& board = engine().CreateObject("Board");
    grid = &board.AddComponent<GridMerge::Manager_Grid>();
    grid->_gridWidth = 5;
    grid->_gridHeight = 1;
    grid->_gridDepth = 5;
    grid->_cellSize = 1.0f;
    grid->_gridOrigin = &origin;
    grid->_positionIndicatorTemplate = ObjectTemplate("Cell", [](Object& cell) {
        cell.SetLayer(kCellLayer);
        cell.AddComponent<GridMerge::Behaviour_GridPositionIndicator>();
        // As tall as a block: a finger on a block's top finds that block's cell, however
        // slanted the view.
        auto& collider = cell.AddComponent<BoxCollider>();
        collider.SetSize({1.0f, kBlockHeight, 1.0f});
        collider.SetCenter({0.5f, kBlockHeight / 2.0f, 0.5f});
    });
}

ObjectTemplate BoardTest::BlockTemplate(const std::string& id)
{
    return ObjectTemplate(id, [this, id](Object& root) {
        auto& block = root.AddComponent<GridMerge::Behaviour_MergeableBlock>();
        block._id = id;
        block._combinations = combinations;
        root.AddComponent<Rigidbody>().SetKinematic(true);
        Object& body = engine().CreateObject("Body", &root);
        body.SetLayer(kBlockLayer);
        auto& collider = body.AddComponent<BoxCollider>();
        collider.SetSize({0.8f, kBlockHeight, 0.8f});
        collider.SetCenter({0.5f, kBlockHeight / 2.0f, 0.5f});
        // Makes one listener per event, with a key such as "A.OnMerge". The key is copied into the
        // listener, which outlives this function. Blocks with the same id share a counter.
        const auto count = [this, id](const char* list) { return [this, what = id + "." + list] { ++raised[what]; }; };
        block.OnMerge.AddListener(count("OnMerge"));
        block.OnMergeFail.AddListener(count("OnMergeFail"));
        block.OnMergeFailX.AddListener(count("OnMergeFailX"));
        block.OnMergeFailZ.AddListener(count("OnMergeFailZ"));
        block.OnDrawSelect.AddListener(count("OnDrawSelect"));
        // The reaction a board authors for merged blocks: away with them.
        Object* self = &root;
        block.OnMerge.AddAuthored([this, self] { engine().Destroy(*self); });
        if (blockOptions.swipe) {
            auto& swipe = root.AddComponent<GridMerge::Behaviour_MergeSwipeInput>();
            swipe._mergeableBlock = &block;
        }
    });
}

// Instantiating only puts the object in the scene; SetBlock is what makes the grid, and so
// Board(), see it. The quaternion is the identity, as glm takes w first.
GridMerge::Behaviour_MergeableBlock& BoardTest::Place(const std::string& id, int x, int z)
{
    GridMerge::GridCell& cell = Cell(x, z);
    Object& made = engine().Instantiate(BlockTemplate(id), grid->WorldPositionOf(cell), glm::quat(1, 0, 0, 0));
    auto* block = made.GetComponent<GridMerge::Behaviour_MergeableBlock>();
    cell.SetBlock(block);
    return *block;
}

// The result is dereferenced unchecked, so x and z must both be 0 to 4.
GridMerge::GridCell& BoardTest::Cell(int x, int z) const { return *grid->grid().GetValue(x, 0, z); }

std::string BoardTest::At(int x, int z) const
{
    const Behaviour_Mergeable* block = Cell(x, z).block();
    return block ? block->id() : "";
}

// Writes the row z = 4 first and z = 0 last, with x from left to right. An "A" at (0, 0) and a "B"
// at (4, 4) give "....B/...../...../...../A....". Columns line up only while ids are one letter
// long.
std::string BoardTest::Board() const
{
    std::string rows;
    for (int z = 4; z >= 0; --z) {
        for (int x = 0; x < 5; ++x) {
            const std::string id = At(x, z);
            rows += id.empty() ? "." : id;
        }
        if (z > 0) rows += "/";
    }
    return rows;
}

// A cell's position is its corner, so half a cell is added each way, and the block's height, to
// aim at the middle of a block's top.
glm::vec2 BoardTest::Pixel(int x, int z) const
{
    return PixelOf(grid->WorldPositionOf(Cell(x, z)) + glm::vec3(0.5f, kBlockHeight, 0.5f));
}

glm::vec2 BoardTest::PixelOf(glm::vec3 world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }

glm::vec3 BoardTest::Corner(int x, int z) const { return grid->WorldPositionOf(Cell(x, z)); }

// All three use finger 0, so a Down, its Moves and the Up make one touch.
void BoardTest::Down(glm::vec2 pixel) { TouchInput::Of(engine()).InjectDown(0, pixel); }
void BoardTest::Move(glm::vec2 pixel) { TouchInput::Of(engine()).InjectMove(0, pixel); }
void BoardTest::Up(glm::vec2 pixel) { TouchInput::Of(engine()).InjectUp(0, pixel); }

int BoardTest::Raised(const std::string& what) const
{
    // Looks the key up without adding it; an event that was never raised counts as 0.
    auto found = raised.find(what);
    return found == raised.end() ? 0 : found->second;
}

}  // namespace Zorvikon::Testing
