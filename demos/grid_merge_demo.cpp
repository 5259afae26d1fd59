/*
 * Assembles a playable merge board from object templates, wires its inputs and on-screen texts,
 * and can play it by injecting touches. Build makes a template per level, then a table that turns
 * a pair of one level into the template of the next; the spawner gets just the lowest. One shared
 * GridMergeState ties the parts together: SetMode writes the mode, while new blocks read it and
 * count merges into it. BoardCamera refits the view each late frame, and PixelOverCell projects
 * cells through that view. ScriptFrame asks FindMove for a walk over the grid and replays it as
 * finger down, moves and up.
 */
#include "demos/grid_merge_demo.h"

#include <array>
#include <deque>
#include <map>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "core/extension_component.h"
#include "core/game_manager.h"
#include "demos/demo_elements.h"
#include "engine/camera/camera.h"
#include "engine/engine.h"
#include "engine/input/key_input.h"
#include "engine/input/touch_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "gridmerge/behaviour_grid_position_indicator.h"
#include "gridmerge/block_spawner.h"
#include "gridmerge/manager_grid.h"
#include "gridmerge/merge_drag_input.h"
#include "gridmerge/merge_draw_input.h"
#include "gridmerge/merge_swipe_input.h"
#include "progression/view_gem_coin_score_text.h"

namespace Zorvikon::Demos {
namespace {

using namespace GridMerge;

constexpr int kBoardSize = 5;
// Cells and blocks have separate layers so that a ray can look for one and pass through the other,
// although a block's box stands inside its cell's column.
constexpr int kCellLayer = 8;
constexpr int kBlockLayer = 9;
// Shared by the blocks, the cell columns, the camera's fit and PixelOverCell, which all rely on
// the same top height.
constexpr float kBlockHeight = 0.7f;
constexpr float kBlockWidth = 0.8f;
constexpr float kTilt = 55.0f;  // degrees the camera looks down
constexpr float kMoveSeconds = 0.12f;

constexpr Color kBackground{0.12f, 0.14f, 0.19f, 1.0f};
constexpr Color kSlab{0.22f, 0.25f, 0.32f, 1.0f};
constexpr std::array<Color, 2> kTiles = {Color{0.36f, 0.40f, 0.50f, 1.0f}, Color{0.31f, 0.35f, 0.45f, 1.0f}};
constexpr Color kInk{0.93f, 0.95f, 1.0f, 1.0f};
constexpr Color kSoftInk{0.93f, 0.95f, 1.0f, 0.7f};
constexpr Color kButton{0.30f, 0.55f, 0.95f, 1.0f};
constexpr Color kLine{1.0f, 1.0f, 1.0f, 0.85f};

// The levels, lowest first: each merges with its twin into the next.
constexpr std::array<char, 8> kLevels = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
// Indexed by level alongside kLevels, so both arrays must keep the same length and order.
constexpr std::array<Color, 8> kLevelColors = {
    Color{0.95f, 0.35f, 0.35f, 1.0f}, Color{0.98f, 0.60f, 0.20f, 1.0f}, Color{0.98f, 0.86f, 0.25f, 1.0f},
    Color{0.45f, 0.85f, 0.35f, 1.0f}, Color{0.25f, 0.78f, 0.90f, 1.0f}, Color{0.36f, 0.46f, 0.96f, 1.0f},
    Color{0.72f, 0.42f, 0.96f, 1.0f}, Color{0.97f, 0.97f, 0.97f, 1.0f},
};

const char* ModeName(MergeMode mode)
{
    switch (mode) {
    case MergeMode::Drag: return "drag";
    case MergeMode::Draw: return "draw";
    case MergeMode::Swipe: return "swipe";
    }
    return "drag";
}

const char* ModeHint(MergeMode mode)
{
    switch (mode) {
    case MergeMode::Drag: return "Drag a block onto its twin";
    case MergeMode::Draw: return "Draw a line across twins";
    case MergeMode::Swipe: return "Flick (or use the arrows) to slide every block";
    }
    return "";
}

// Switches the merge inputs: the drag and draw inputs, and the swipe input of every block.
class GridMergeModes : public Component {
public:
    std::shared_ptr<GridMergeState> state;
    Handle<Behaviour_MergeDragInput> drag;
    Handle<Behaviour_MergeDrawInput> draw;
    Handle<Text> modeLabel;
    Handle<Text> hint;

    // Writes the shared mode first, then brings the existing inputs and texts in line with it.
    // Blocks created later are not reached from here: their template reads state->mode instead. A
    // handle that no longer resolves is skipped.
    void SetMode(MergeMode mode)
    {
        state->mode = mode;
        if (auto* input = drag.Get()) input->SetEnabled(mode == MergeMode::Drag);
        if (auto* input = draw.Get()) input->SetEnabled(mode == MergeMode::Draw);
        for (Behaviour_MergeSwipeInput* swipe : engine().FindComponentsOfType<Behaviour_MergeSwipeInput>(true))
            swipe->SetEnabled(mode == MergeMode::Swipe);
        if (Text* label = modeLabel.Get()) label->text = std::string("Mode: ") + ModeName(mode);
        if (Text* text = hint.Get()) text->text = ModeHint(mode);
    }
    // Wraps by the enum's numeric values: Swipe is 2, and (2 + 1) % 3 gives 0, Drag. A new mode
    // needs the 3 raised as well.
    void NextMode() { SetMode(static_cast<MergeMode>((static_cast<int>(state->mode) + 1) % 3)); }

protected:
    void OnEnabled() override { KeepUntilDisabled(KeyInput::Of(engine()).OnKeyDown().Subscribe({this, &GridMergeModes::OnKey})); }
    void OnFirstFrame() override
    {
        // Build leaves both labels empty and sets no enabled state on the drag and draw inputs, so
        // this first call is what fills the texts and leaves one kind of input enabled.
        SetMode(state->mode);
        // Play starts once the spawner listens (at the end of this first frame).
        if (GameManager* game = GameManager::instance.Get(*this)) game->PlayGameDelayed(0.05f);
    }

private:
    void OnKey(const KeyPress& press)
    {
        // Without this, holding Tab would race through the modes and holding an arrow would send
        // flick after flick.
        if (press.repeat) return;
        if (press.key == Key::Digit1) SetMode(MergeMode::Drag);
        if (press.key == Key::Digit2) SetMode(MergeMode::Draw);
        if (press.key == Key::Digit3) SetMode(MergeMode::Swipe);
        if (press.key == Key::Tab) NextMode();
        if (state->mode != MergeMode::Swipe) return;
        // An arrow is a flick that way, a screen's worth long.
        const std::map<Key, glm::vec2> arrows = {
            {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}};
        if (auto arrow = arrows.find(press.key); arrow != arrows.end()) {
            Finger flick;
            const Screen& screen = Screen::Of(engine());
            flick.StartScreenPosition = screen.Size() * 0.5f;
            // The length is 0.3 of the screen's width for vertical flicks too, so all four
            // directions travel equally far. On a 1080 x 1920 screen, Right goes from (540, 960)
            // to (864, 960).
            flick.ScreenPosition = flick.StartScreenPosition + arrow->second * screen.Width() * 0.3f;
            TouchInput::Of(engine()).Raise(FingerEvent::Swipe, flick);
        }
    }
};

// Keeps the whole board in view, between the texts at the top and the button at the
// bottom, at any screen shape: the camera backs off along its view until the board fits.
class BoardCamera : public Component {
public:
    Handle<RectTransform> above;  // the lowest element at the top of the screen
    Handle<RectTransform> below;  // the highest at the bottom

protected:
    // Searches for the nearest distance at which the board's box lies inside the free band of the
    // screen. It runs every late frame, so a resized screen or moved element is picked up without
    // any event.
    void OnLateFrame() override
    {
        const Camera* camera = GetComponent<Camera>();
        const auto [bottom, top] = BandBetween(engine(), below.Get(), above.Get(), 0.2f, 0.8f);
        if (!camera || top <= 0.0f) return;
        const glm::vec3 centre{kBoardSize * 0.5f, 0.0f, kBoardSize * 0.5f};
        const glm::quat rotation = glm::angleAxis(glm::radians(kTilt), glm::vec3(1, 0, 0));
        const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
        // Tests a distance by really moving the camera there, because the projection depends on
        // its transform. Every call therefore leaves the camera displaced, and the caller has to
        // place it again afterwards.
        const auto fits = [&](float distance) {
            transform().SetPosition(centre - forward * distance);
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of the corner number choose the x, y and z sides: corner 5
                // (binary 101) is (5.2, -0.3, 5.2). The box reaches 0.2 past the cells on each
                // side, as the slab does.
                const glm::vec3 point{(corner & 1) ? kBoardSize + 0.2f : -0.2f, (corner & 2) ? kBlockHeight : -0.3f,
                                      (corner & 4) ? kBoardSize + 0.2f : -0.2f};
                const glm::vec3 viewport = camera->WorldToViewportPoint(point);
                if (viewport.x < 0.04f || viewport.x > 0.96f || viewport.y < bottom || viewport.y > top) return false;
            }
            return true;
        };
        // Must come before the search, since the probes project with this rotation.
        if (transform().Rotation() != rotation) transform().SetRotation(rotation);
        // Taken before the first probe, which overwrites the position.
        const glm::vec3 before = transform().Position();
        float near = 2.0f;
        float far = 80.0f;
        // Bisection: the first probe is at 41, and if the board fits there the next is at 21.5. It
        // relies on the board still fitting at any greater distance. After 24 halvings the 78-unit
        // range is down to about 0.000005, well below the 0.0001 that counts as a move further
        // down.
        for (int step = 0; step < 24; ++step) {
            const float middle = (near + far) * 0.5f;
            (fits(middle) ? far : near) = middle;
        }
        // Uses far, the smallest distance that passed, because the last probe may have failed. If
        // no probe passes, far is still 80.
        const glm::vec3 placed = centre - forward * far;
        // Only a real change moves it, so an unchanged view leaves the physics world alone.
        transform().SetPosition(glm::distance(placed, before) > 1e-4f ? placed : before);
    }
};

// The slab under the board, the tiles on it, then what stands on them.
enum DrawOrder { kSlabOrder = -2, kTileOrder = -1, kBlockOrder = 0 };

// Puts the mesh on a child, so its scale and offset leave the root, and the colliders beside it,
// unscaled.
void AddLook(Engine& engine, Object& root, glm::vec3 centre, glm::vec3 size, Color color, int order)
{
    Object& look = engine.CreateObject("Look", &root);
    look.transform().SetLocalPosition(centre);
    look.transform().SetLocalScale(size);
    auto& renderer = look.AddComponent<MeshRenderer>();
    renderer.material.color = color;
    renderer.sortingOrder = order;
}

}  // namespace

// The state exists from construction on, because Summary and ScriptFrame dereference it without a
// check.
GridMergeDemo::GridMergeDemo() : state_(std::make_shared<GridMergeState>()) {}

Color GridMergeDemo::Background() const { return kBackground; }

// The order matters: templates come before the table and spawner that take them, and the screen
// elements before the camera fit and GridMergeModes that point at them.
void GridMergeDemo::Build(Engine& engine)
{
    Engine::BuildScope build(engine);
    const std::shared_ptr<GridMergeState> state = state_;
    combinations_ = std::make_shared<Data_PossibleCombinations>();
    const std::shared_ptr<Data_PossibleCombinations> combinations = combinations_;
    // The table holds the templates: they reach it without keeping it alive.
    const std::weak_ptr<const Data_PossibleCombinations> table = combinations_;

    // A block of each level: its look, its collider on a body, its swipe input, and the
    // authored reaction to a merge: its worth in coins, then away with it.
    std::vector<ObjectTemplate> blocks;
    for (std::size_t level = 0; level < kLevels.size(); ++level) {
        const std::string id(1, kLevels[level]);
        // A is worth 1, D 4 and H 8; each block pays its own worth when its OnMerge runs.
        const float worth = static_cast<float>(level + 1);
        const bool made = level > 0;  // every block above A comes from a merge
        // The loop's values are captured by copy, since the template runs long after the loop has
        // ended. The engine is captured by reference and must outlive the templates.
        blocks.emplace_back("Block " + id, [&engine, id, level, worth, made, state, table](Object& root) {
            // Counted where the result is created, so a merge adds one, not one for each block
            // used up. This holds as long as the spawner is given only the lowest level.
            if (made) ++state->merges;
            auto& block = root.AddComponent<Behaviour_MergeableBlock>();
            block._id = id;
            // Locked anew for each block; the result is null if the table has been released by
            // then.
            block._combinations = table.lock();
            Object* self = &root;
            block.OnMerge.AddAuthored([self, worth] {
                // The coins are paid before Destroy, as the manager is looked up through this very
                // block.
                if (GameManager* game = GameManager::instance.Get(*self)) game->AddCoins(worth);
                self->engine().Destroy(*self);
            });
            // Moved by the merge inputs, never by the world.
            root.AddComponent<Rigidbody>().SetKinematic(true);
            Object& body = engine.CreateObject("Body", &root);
            body.SetLayer(kBlockLayer);
            auto& collider = body.AddComponent<BoxCollider>();
            collider.SetSize({kBlockWidth, kBlockHeight, kBlockWidth});
            // The root stands at its cell's low corner, so 0.5 centres the box: 0.8 wide, it spans
            // 0.1 to 0.9 and leaves a gap of 0.2 to a neighbour. Half the height rests it on y =
            // 0.
            collider.SetCenter({0.5f, kBlockHeight / 2.0f, 0.5f});
            AddLook(engine, root, {0.5f, kBlockHeight / 2.0f, 0.5f}, {kBlockWidth, kBlockHeight, kBlockWidth},
                    kLevelColors[level], kBlockOrder);
            auto& swipe = root.AddComponent<Behaviour_MergeSwipeInput>();
            swipe._mergeableBlock = &block;
            swipe._movementTweenTime = kMoveSeconds;
            // SetMode only reaches blocks that exist when it is called, so a new one has to take
            // up the current mode by itself.
            swipe.SetEnabled(state->mode == MergeMode::Swipe);
        });
    }
    // Stops one short because H has no next level: the pairs run from A + A giving B to G + G
    // giving H, seven in all. It needs a loop of its own, as each entry takes the template after
    // it.
    for (std::size_t level = 0; level + 1 < kLevels.size(); ++level) {
        const std::string id(1, kLevels[level]);
        combinations->_possibleCombinations.push_back({{id, id}, blocks[level + 1]});
    }

    Object& eye = engine.CreateObject("Camera");
    eye.SetTag("MainCamera");
    camera_ = &eye.AddComponent<Camera>();
    auto& fit = eye.AddComponent<BoardCamera>();

    auto& game = engine.CreateObject("Game").AddComponent<GameManager>();
    game.canLoadCoinsOnStart = false;
    game.canLoadGemOnStart = false;
    game_ = &game;

    Object& slab = engine.CreateObject("Slab");
    // Slab and tiles both end at y = 0 (-0.2 + 0.2 and -0.02 + 0.02), so their sorting orders, not
    // their heights, put the tiles on top.
    AddLook(engine, slab, {kBoardSize * 0.5f, -0.2f, kBoardSize * 0.5f}, {kBoardSize + 0.4f, 0.4f, kBoardSize + 0.4f},
            kSlab, kSlabOrder);
    Object& origin = engine.CreateObject("Board Origin");
    auto& grid = engine.CreateObject("Board").AddComponent<Manager_Grid>();
    grid._gridWidth = kBoardSize;
    grid._gridHeight = 1;
    grid._gridDepth = kBoardSize;
    // With cells of size 1, cell indices double as world coordinates. The camera's fit, the tile
    // colours and PixelOverCell all count on that.
    grid._cellSize = 1.0f;
    grid._gridOrigin = &origin;
    // A tile per cell, and a column as tall as a block that a finger's ray finds the cell by.
    grid._positionIndicatorTemplate = ObjectTemplate("Cell", [&engine](Object& cell) {
        cell.SetLayer(kCellLayer);
        cell.AddComponent<Behaviour_GridPositionIndicator>();
        auto& column = cell.AddComponent<BoxCollider>();
        column.SetSize({1.0f, kBlockHeight, 1.0f});
        column.SetCenter({0.5f, kBlockHeight / 2.0f, 0.5f});
        const glm::vec3 at = cell.transform().Position();
        // Gives a checkerboard: cell (2, 3) sums to 5, which is odd and takes the second colour,
        // while its four neighbours are even. The cell must already be in its place when the
        // template runs.
        const int parity = (static_cast<int>(std::floor(at.x)) + static_cast<int>(std::floor(at.z))) & 1;
        AddLook(engine, cell, {0.5f, -0.02f, 0.5f}, {0.94f, 0.04f, 0.94f}, kTiles[static_cast<std::size_t>(parity)], kTileOrder);
    });
    grid_ = &grid;

    auto& spawner = engine.CreateObject("Spawner").AddComponent<Behaviour_BlockSpawner>();
    spawner._startBlocksNumber = 6;
    spawner._spawnRate = 2.0f;
    spawner._numberOfBlockToSpawn = 1;
    // Only the lowest level is spawned, which is what lets every higher block count as a merge.
    spawner._blockTemplate = blocks.front();

    Object& inputs = engine.CreateObject("Merge Inputs");
    auto& drag = inputs.AddComponent<Behaviour_MergeDragInput>();
    drag._movementTweenTime = kMoveSeconds;
    drag._gridPositionLayer = LayerMask::Of({kCellLayer});
    drag._blockLayer = LayerMask::Of({kBlockLayer});
    auto& line = inputs.AddComponent<LineRenderer>();
    line.width = 0.12f;
    line.color = kLine;
    auto& draw = inputs.AddComponent<Behaviour_MergeDrawInput>();
    draw._movementTweenTime = 0.2f;
    draw._lineRendererpontDistance = 0.15f;
    draw._lineRendererOffSet = {0.0f, 0.08f, 0.0f};
    draw._blockLayer = LayerMask::Of({kBlockLayer});
    draw._lineRendererTouchLayer = LayerMask::Of({kCellLayer});
    draw._lineRenderer = &line;
    draw._combinations = combinations;

    Object& screen = engine.CreateObject("Screen");
    auto& canvas = screen.AddComponent<Canvas>();
    canvas.referenceResolution = {1080.0f, 1920.0f};
    screen.AddComponent<RectTransform>().Stretch();
    Object& coins = Element(engine, "Coins", screen, {0.5f, 1.0f}, {900.0f, 120.0f}, {0.0f, -110.0f});
    AddText(coins, 72, kInk, "Coins 0");
    auto& coinText = coins.AddComponent<View_GemCoinScoreText>();
    coinText.textType = View_GemCoinScoreText::TextType::Coin;
    coinText._textPrefix = "Coins ";
    Object& hint = Element(engine, "Hint", screen, {0.5f, 1.0f}, {1000.0f, 70.0f}, {0.0f, -220.0f});
    Text& hintText = AddText(hint, 40, kSoftInk, "");
    Object& button = Element(engine, "Mode Button", screen, {0.5f, 0.0f}, {620.0f, 140.0f}, {0.0f, 150.0f});
    button.AddComponent<Image>().color = kButton;
    Button& switcher = button.AddComponent<Button>();
    Object& label = Element(engine, "Mode Label", button, {0.5f, 0.5f}, {600.0f, 120.0f}, {0.0f, 0.0f});
    Text& labelText = AddText(label, 52, kInk, "");

    // Set only now because the camera is created before the screen. The hint hangs below the
    // coins, so it marks the upper limit of the free band.
    fit.above = hint.GetComponent<RectTransform>();
    fit.below = button.GetComponent<RectTransform>();

    auto& modes = engine.CreateObject("Modes").AddComponent<GridMergeModes>();
    modes.state = state;
    modes.drag = &drag;
    modes.draw = &draw;
    modes.modeLabel = &labelText;
    modes.hint = &hintText;
    // The button takes the same path as the Tab key.
    switcher.onClick.AddAuthored({&modes, &GridMergeModes::NextMode});
}

// Here cell.y is the board's z: cell (2, 3) becomes the point (2.5, 0.7, 3.5). Aiming at the top
// face lets the tilted ray arrive without first crossing a nearer column of the same height. With
// no camera it returns (0, 0).
glm::vec2 GridMergeDemo::PixelOverCell(glm::ivec2 cell) const
{
    const Camera* camera = camera_.Get();
    const glm::vec3 top{static_cast<float>(cell.x) + 0.5f, kBlockHeight, static_cast<float>(cell.y) + 0.5f};
    return camera ? glm::vec2(camera->WorldToScreenPoint(top)) : glm::vec2(0.0f);
}

// Runs a breadth-first search from each block in turn and returns the whole walk: the block's own
// cell, the free cells, then its twin's. The first block that reaches a twin wins, so the walk is
// the shortest for that block, not for the whole board. Nothing is returned when no block can
// reach one.
std::optional<std::vector<glm::ivec2>> GridMergeDemo::FindMove() const
{
    const Manager_Grid* grid = grid_.Get();
    if (!grid) return std::nullopt;
    const auto idAt = [grid](glm::ivec2 at) -> std::string {
        const std::shared_ptr<GridCell> cell = grid->grid().GetValue(at.x, 0, at.y);
        const Behaviour_Mergeable* block = cell ? cell->block() : nullptr;
        // An empty id means a free cell; a block already marked for destruction counts as gone, so
        // it neither blocks a walk nor serves as a twin.
        return block && !block->object().IsPendingDestroy() ? block->id() : std::string();
    };
    const auto inside = [](glm::ivec2 at) { return at.x >= 0 && at.y >= 0 && at.x < kBoardSize && at.y < kBoardSize; };
    const std::array<glm::ivec2, 4> steps = {glm::ivec2(-1, 0), glm::ivec2(1, 0), glm::ivec2(0, -1), glm::ivec2(0, 1)};
    // From each block, the shortest walk over free cells to a cell beside its twin.
    for (int x = 0; x < kBoardSize; ++x)
        for (int z = 0; z < kBoardSize; ++z) {
            const glm::ivec2 start{x, z};
            const std::string id = idAt(start);
            // The last level has no entry in the table, so bringing two together would lead
            // nowhere.
            if (id.empty() || id == std::string(1, kLevels.back())) continue;
            // Serves as both the visited set and the way back. Entering the start at once also
            // keeps a block from being found as its own twin.
            std::map<std::pair<int, int>, glm::ivec2> cameFrom{{{x, z}, start}};
            std::deque<glm::ivec2> open{start};
            while (!open.empty()) {
                const glm::ivec2 at = open.front();
                open.pop_front();
                for (glm::ivec2 step : steps) {
                    const glm::ivec2 next = at + step;
                    if (!inside(next) || cameFrom.count({next.x, next.y})) continue;
                    // Has to come before the test for a free cell, which would reject the twin's
                    // cell as occupied.
                    if (idAt(next) == id) {
                        std::vector<glm::ivec2> walk{next};
                        // Rebuilds the walk from its end. With twins at (0, 0) and (2, 0) and (1,
                        // 0) free, it begins as (2, 0), gains (1, 0) in front, and the start is
                        // added after the loop. For adjacent twins the loop does not run at all.
                        for (glm::ivec2 back = at; back != start; back = cameFrom.at({back.x, back.y}))
                            walk.insert(walk.begin(), back);
                        walk.insert(walk.begin(), start);
                        return walk;
                    }
                    if (!idAt(next).empty()) continue;
                    cameFrom[{next.x, next.y}] = at;
                    open.push_back(next);
                }
            }
        }
    return std::nullopt;
}

// Plays one gesture at a time, and a gesture under way is finished even if the mode changes
// meanwhile. For a walk of three cells the finger goes down at frame 0, moves at 2 and 4, and
// lifts at 6. The pixel is worked out anew at each step, so it follows the camera. The cadence
// must not be zero.
void GridMergeDemo::ScriptFrame(Engine& engine, int frame, int cadence)
{
    if (!gesture_.empty()) {
        // On to the next cell every other frame; two frames over the last, the finger lifts.
        if (++gestureFrame_ % 2 != 0) return;
        // Checked before the erase, so the list still has a front cell to lift from.
        if (gesture_.size() == 1) {
            TouchInput::Of(engine).InjectUp(0, PixelOverCell(gesture_.front()));
            gesture_.clear();
            return;
        }
        gesture_.erase(gesture_.begin());
        TouchInput::Of(engine).InjectMove(0, PixelOverCell(gesture_.front()));
        return;
    }
    // A new drag starts only in drag mode, on frames that are multiples of the cadence.
    if (state_->mode != MergeMode::Drag || frame % cadence != 0) return;
    std::optional<std::vector<glm::ivec2>> walk = FindMove();
    if (!walk) return;
    gesture_ = std::move(*walk);
    // Starting again from zero gives the first cell its full two frames under the finger.
    gestureFrame_ = 0;
    TouchInput::Of(engine).InjectDown(0, PixelOverCell(gesture_.front()));
}

// Works at any time: without a manager the coins read 0, and without a grid the board is an empty
// list with 0 blocks.
nlohmann::json GridMergeDemo::Summary() const
{
    nlohmann::json summary;
    summary["mode"] = ModeName(state_->mode);
    const GameManager* game = game_.Get();
    summary["coins"] = game ? game->coins : 0.0f;
    summary["merges"] = state_->merges;
    nlohmann::json rows = nlohmann::json::array();
    int blocks = 0;
    if (const Manager_Grid* grid = grid_.Get())
        for (int z = kBoardSize - 1; z >= 0; --z) {
            std::string row;
            for (int x = 0; x < kBoardSize; ++x) {
                const std::shared_ptr<GridCell> cell = grid->grid().GetValue(x, 0, z);
                const Behaviour_Mergeable* block = cell ? cell->block() : nullptr;
                // Shows any block its cell still holds, including one marked for destruction,
                // which FindMove would treat as gone.
                row += block ? block->id() : ".";
                blocks += block ? 1 : 0;
            }
            rows.push_back(row);
        }
    summary["blocks"] = blocks;
    summary["board"] = rows;
    return summary;
}

}  // namespace Zorvikon::Demos
