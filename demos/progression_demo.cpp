// The pads, the rolling ball, the two progressions with their bars, the star and the coins.
#include "demos/progression_demo.h"

#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "core/behaviour_id.h"
#include "core/game_manager.h"
#include "demos/demo_elements.h"
#include "engine/camera/camera.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "engine/ui/slider.h"
#include "progression/behaviour_on_progression_level.h"
#include "progression/behaviour_progression.h"
#include "progression/behaviour_progression_trigger.h"
#include "progression/behaviour_progression_trigger_coin.h"
#include "progression/data_level_progress_list.h"
#include "progression/view_progression.h"

namespace Zorvikon::Demos {
namespace {

using Progression::Behaviour_OnProgressionLevel;
using Progression::Behaviour_Progression;
using Progression::Behaviour_ProgressionTrigger;
using Progression::Behaviour_ProgressionTriggerCoin;
using Progression::Data_LevelProgressList;
using Progression::LevelProgressAutoType;
using Progression::View_Progression;

// Sets a ball rolling over two pads that feed two progressions, one free and one paid in coins,
// and shows both on screen. The parts find each other by id: a progression, its text and bar views
// and the star's reaction all name the same string. Taps go through a full-screen button to the
// game manager, whose coin changes refresh the coin text. Build makes the game manager and the
// progressions before the pads, views and listeners that refer to them, and Summary reads
// everything back through handles.
constexpr Color kBackground{0.12f, 0.14f, 0.20f, 1.0f};
constexpr Color kInk{0.93f, 0.95f, 1.0f, 1.0f};
constexpr Color kSoftInk{0.93f, 0.95f, 1.0f, 0.7f};
constexpr Color kTrack{1.0f, 1.0f, 1.0f, 0.18f};
constexpr Color kGreen{0.35f, 0.85f, 0.50f, 1.0f};
constexpr Color kGold{0.98f, 0.78f, 0.25f, 1.0f};
constexpr Color kGround{0.22f, 0.25f, 0.34f, 1.0f};
constexpr Color kBall{0.95f, 0.45f, 0.55f, 1.0f};

// The layer and the tag work as a pair: the pads ask for both, and the ball is given both in
// Build.
constexpr int kVisitorLayer = 8;
constexpr const char* kVisitorTag = "Player";
// An id ties a progression to its panel's views, and this one also to the star's reaction. A
// changed id has to reach all of them, which is why they share the constant.
constexpr const char* kFreeId = "DemoPad";
constexpr const char* kPaidId = "DemoShop";
// Used twice, as the id the star carries and as the id its reaction names.
constexpr const char* kStarId = "Demo Star";
constexpr int kStarLevel = 3;
constexpr float kPadX = 1.9f;
constexpr float kPadRange = 0.9f;
constexpr float kSwing = 3.0f;           // how far the ball rolls either way
// One full swing there and back takes 2 pi / 0.9, about 7 seconds.
constexpr float kRadiansPerSecond = 0.9f;
// Counted in cadences: with a cadence of 4, ScriptFrame taps every 80 frames.
constexpr int kMovesPerTap = 20;

// Rolls its object to and fro along x, through both pads.
class Swing : public Component {
protected:
    void OnFrame() override
    {
        glm::vec3 position = transform().Position();
        // Worked out from the total game time and not added up frame by frame, so no error builds
        // up and the frame rate does not matter. The ball starts in the middle at time 0 and
        // reaches x = 3 after about 1.75 seconds; y and z keep their values.
        position.x = kSwing * std::sin(static_cast<float>(engine().time().GameTime()) * kRadiansPerSecond);
        transform().SetPosition(position);
    }
};

std::shared_ptr<Data_LevelProgressList> Levels(LevelProgressAutoType type, int cap, std::vector<std::int64_t> list)
{
    auto levels = std::make_shared<Data_LevelProgressList>();
    levels->autoType = type;
    levels->levelCap = cap;
    levels->progressList = std::move(list);
    return levels;
}

// Makes an object that is only drawn. It adds no collider, so a shape that has to be noticed by
// the pads needs one from its caller, as the ball gets.
Object& Shape(Engine& engine, const std::string& name, PrimitiveType mesh, Color color, glm::vec3 at, glm::vec3 scale)
{
    Object& shape = engine.CreateObject(name);
    shape.transform().SetPosition(at);
    shape.transform().SetLocalScale(scale);
    auto& renderer = shape.AddComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material.color = color;
    return shape;
}

Behaviour_Progression& MakeProgression(Engine& engine, const std::string& id, std::shared_ptr<Data_LevelProgressList> levels)
{
    auto& progression = engine.CreateObject(id).AddComponent<Behaviour_Progression>();
    progression._id = id;
    // Both progressions get the same key, so only the id tells them apart.
    progression.SAVE_KEY = "Demo_";
    progression._dataProgress = std::move(levels);
    return progression;
}

// A pad under the ball's path, feeding its progression while the ball is over it.
Behaviour_ProgressionTrigger& Pad(Engine& engine, const std::string& name, float x, Color color, Behaviour_Progression& xp)
{
    // With primitives of unit size the pad reaches from -0.55 to -0.35. It rests on the ground's
    // top and just touches the underside of the ball, whose radius is 0.35.
    Object& pad = Shape(engine, name, PrimitiveType::Box, color, {x, -0.45f, 0.0f}, {1.4f, 0.2f, 1.4f});
    // The ground has -2, so the two flat surfaces are ordered ground first, pad second.
    pad.GetComponent<MeshRenderer>()->sortingOrder = -1;
    auto& trigger = pad.AddComponent<Behaviour_ProgressionTrigger>();
    trigger._progression = xp;
    trigger._tag = kVisitorTag;
    trigger._layer = LayerMask::Of({kVisitorLayer});
    trigger._range = kPadRange;
    trigger._tickRate = 0.1f;
    return trigger;
}

// Adds a view that follows one progression by its id, so several views can show the same one in
// different ways. The view is returned for settings that only one caller needs, such as the level
// number in Panel.
View_Progression& Show(Object& object, const std::string& id, ExhibitionMode mode)
{
    auto& view = object.AddComponent<View_Progression>();
    view._progressionId = id;
    view._exhibitionMode = mode;
    return view;
}

// A panel of the screen for one progression: its name, "Lv N", a bar and "current / total".
void Panel(Engine& engine, Object& screen, const std::string& id, const std::string& title, Color color, float down)
{
    // The offsets count from the screen's top edge, where y grows upward, hence the minus sign.
    // For the gold pad, with down = 400, the name is at -400, the bar at -462 and the amount at
    // -520.
    Object& name = Element(engine, title, screen, {0.5f, 1.0f}, {900.0f, 60.0f}, {0.0f, -down});
    AddText(name, 40, color, title).alignment = TextAlignment::MiddleLeft;
    // "Lv" and the level's number, which the view writes, at the panel's right end.
    Object& lv = Element(engine, title + " Lv", screen, {0.5f, 1.0f}, {120.0f, 60.0f}, {250.0f, -down});
    AddText(lv, 40, kInk, "Lv").alignment = TextAlignment::MiddleRight;
    // Aligned left, against the "Lv" that is aligned right, so the gap between them stays the same
    // however many digits the level has.
    Object& level = Element(engine, title + " Level", screen, {0.5f, 1.0f}, {150.0f, 60.0f}, {398.0f, -down});
    AddText(level, 40, kInk, "1").alignment = TextAlignment::MiddleLeft;
    auto& levelView = Show(level, id, ExhibitionMode::TextCurrent);
    levelView._currentAsLevel = true;

    Object& bar = Element(engine, title + " Bar", screen, {0.5f, 1.0f}, {900.0f, 36.0f}, {0.0f, -down - 62.0f});
    bar.AddComponent<Image>().color = kTrack;
    auto& slider = bar.AddComponent<Slider>();
    // The bar only displays, so a finger cannot drag the progress.
    slider.SetInteractable(false);
    Object& fill = engine.CreateObject("Fill", &bar);
    fill.AddComponent<RectTransform>().Stretch();
    fill.AddComponent<Image>().color = color;
    // The fill is a stretched child of the bar, and the slider sizes it to show the value.
    slider.SetFillRect(fill.GetComponent<RectTransform>());
    slider.SetValue(0.0f);
    // Put on the bar itself, the object that holds the slider.
    Show(bar, id, ExhibitionMode::Slider);

    Object& amount = Element(engine, title + " Amount", screen, {0.5f, 1.0f}, {900.0f, 50.0f}, {0.0f, -down - 120.0f});
    AddText(amount, 34, kSoftInk, "").alignment = TextAlignment::MiddleRight;
    Show(amount, id, ExhibitionMode::TextCurrentAndTotal);
}

// The coin count, kept up to date by the game manager's coin changes.
class CoinsText : public Component {
public:
    // Must be set before the component is enabled. With an empty handle nothing is subscribed, and
    // coin changes would not reach the text.
    Handle<GameManager> game;

protected:
    void OnEnabled() override
    {
        if (GameManager* manager = game.Get()) KeepUntilDisabled(manager->OnUpdateCoins.Subscribe({this, &CoinsText::Refresh}));
    }
    // Shows the count before the first change arrives.
    void OnFirstFrame() override { Refresh(); }

private:
    void Refresh()
    {
        const GameManager* manager = game.Get();
        Text* text = GetComponent<Text>();
        // The cast drops the fraction, so 30.0 reads "30" and not "30.000000". The "10 a tick" is
        // plain text and has to follow the gold pad's _progressPerTick in Build.
        if (manager && text)
            text->text = "Coins: " + std::to_string(static_cast<long long>(manager->coins)) + "   (10 a tick on the gold pad)";
    }
};

}  // namespace

Color ProgressionDemo::Background() const { return kBackground; }

void ProgressionDemo::Build(Engine& engine)
{
    Engine::BuildScope build(engine);
    auto& game = engine.CreateObject("Game Manager").AddComponent<GameManager>();
    game_ = game;

    Object& eye = engine.CreateObject("Camera");
    eye.SetTag(std::string(Camera::kMainCameraTag));
    eye.AddComponent<Camera>().fieldOfView = 50.0f;
    // From 6 up and 11 back, the tilt below is atan2(3.5, 11), about 17.7 degrees down, which aims
    // at a height of 2.5. Aiming at height 0 would take about 28.6 degrees and put the pads in the
    // middle of the screen.
    eye.transform().SetPosition({0.0f, 6.0f, -11.0f});
    // Aimed above the pads, so they sit in the lower part of the screen, clear of the texts.
    eye.transform().SetRotation(glm::angleAxis(std::atan2(6.0f - 2.5f, 11.0f), glm::vec3(1.0f, 0.0f, 0.0f)));

    Shape(engine, "Ground", PrimitiveType::Box, kGround, {0.0f, -0.6f, 0.0f}, {8.0f, 0.1f, 3.0f})
        .GetComponent<MeshRenderer>()->sortingOrder = -2;

    // The free progression has the auto type DOUBLE and a cap of 0, the paid one NONE and a cap of
    // 4. The gold panel's title repeats that 4 as text, so the two change together.
    Behaviour_Progression& free = MakeProgression(engine, kFreeId, Levels(LevelProgressAutoType::DOUBLE, 0, {20, 50, 90}));
    Behaviour_Progression& paid = MakeProgression(engine, kPaidId, Levels(LevelProgressAutoType::NONE, 4, {50, 150, 300}));
    freeXp_ = free;
    paidXp_ = paid;
    Pad(engine, "Green Pad", -kPadX, kGreen, free);
    Behaviour_ProgressionTrigger& paidPad = Pad(engine, "Gold Pad", kPadX, kGold, paid);
    // Only the gold pad sets its own amount; the green one keeps the component's default. The coin
    // component goes on the same object as the trigger whose ticks it charges for.
    paidPad._progressPerTick = 10;
    paidPad.object().AddComponent<Behaviour_ProgressionTriggerCoin>();
    paidPad_ = paidPad;

    Object& ball = Shape(engine, "Ball", PrimitiveType::Sphere, kBall, {0.0f, 0.0f, 0.0f}, glm::vec3(0.7f));
    ball.SetTag(kVisitorTag);
    ball.SetLayer(kVisitorLayer);
    // The collider, together with the tag and the layer, makes the ball a visitor that the pads
    // can notice.
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<Swing>();
    ball_ = ball;

    // Lit by the green pad's level 3, and again at every start once it is past it.
    Object& star = Shape(engine, "Star", PrimitiveType::Sphere, kGold, {-kPadX, 1.4f, 0.0f}, glm::vec3(0.45f));
    star.AddComponent<Behaviour_ID>(kStarId);
    // Starts hidden, whatever was reached before; the reaction brings it back.
    star.SetActive(false);
    star_ = star;
    // Kept on an object of its own, which stays active while the star is hidden.
    auto& reaction = engine.CreateObject("Star Reaction").AddComponent<Behaviour_OnProgressionLevel>();
    reaction.SetCustomAction(kFreeId, kStarLevel, "ENA", kStarId);
    reaction.SetRemain(true);

    Object& screen = engine.CreateObject("Screen");
    screen.AddComponent<Canvas>().referenceResolution = {1080.0f, 1920.0f};
    screen.AddComponent<RectTransform>().Stretch();
    // A tap anywhere adds coins for the gold pad.
    Object& catcher = engine.CreateObject("Add Coins", &screen);
    catcher.AddComponent<RectTransform>().Stretch();
    Image& everywhere = catcher.AddComponent<Image>();
    everywhere.color = Color::Clear();
    auto& tap = catcher.AddComponent<Button>();
    tap.SetTargetGraphic(&everywhere);
    // The listener copies the handle and looks the manager up at each tap, so it does nothing if
    // the manager is gone. Saving right after adding keeps the coins for the next run.
    tap.onClick.AddListener([game = game_] {
        if (GameManager* manager = game.Get()) {
            manager->AddCoins(kCoinsPerTap);
            manager->SaveCoins();
        }
    });

    Object& title = Element(engine, "Title", screen, {0.5f, 1.0f}, {1000.0f, 120.0f}, {0.0f, -90.0f});
    AddText(title, 36, kInk, "The ball feeds each pad's progression while it rolls over it.").wrap = true;
    Panel(engine, screen, kFreeId, "Green pad (free)", kGreen, 200.0f);
    Panel(engine, screen, kPaidId, "Gold pad (coins, up to Lv 4)", kGold, 400.0f);
    // The gold panel's last line is at -520, and 55 units further down leaves room for its height
    // of 50.
    Object& coins = Element(engine, "Coins", screen, {0.5f, 1.0f}, {900.0f, 50.0f}, {0.0f, -575.0f});
    AddText(coins, 34, kInk, "").alignment = TextAlignment::MiddleLeft;
    coins.AddComponent<CoinsText>().game = game_;
    Object& hint = Element(engine, "Hint", screen, {0.5f, 0.0f}, {1000.0f, 120.0f}, {0.0f, 110.0f});
    // The 30 and the level 3 are written out here and must follow kCoinsPerTap and kStarLevel.
    AddText(hint, 36, kSoftInk, "Tap for 30 coins. A star lights up over the green pad at its level 3.").wrap = true;
}

nlohmann::json ProgressionDemo::Summary() const
{
    const Behaviour_Progression* free = freeXp_.Get();
    const Behaviour_Progression* paid = paidXp_.Get();
    const GameManager* game = game_.Get();
    const Behaviour_ProgressionTrigger* paidPad = paidPad_.Get();
    const Object* star = star_.Get();
    // Each handle may be empty, and then its entry reads 0 or false instead of failing. The gold
    // pad counts as running while its trigger is enabled.
    return {{"greenTotal", free ? free->_totalProgress : 0},
            {"greenLevel", free ? free->progressLevel() : 0},
            {"goldTotal", paid ? paid->_totalProgress : 0},
            {"goldLevel", paid ? paid->progressLevel() : 0},
            {"coins", game ? game->coins : 0.0f},
            {"goldPadRunning", paidPad && paidPad->Enabled()},
            {"star", star && star->ActiveSelf()}};
}

void ProgressionDemo::ScriptFrame(Engine& engine, int frame, int cadence)
{
    // Without the test for frame 0 the run would begin with a tap. The cadence is a divisor here
    // and must not be zero.
    if (frame == 0 || frame % (cadence * kMovesPerTap) != 0) return;
    const glm::vec2 middle = Screen::Of(engine).Size() * 0.5f;
    TouchInput& touch = TouchInput::Of(engine);
    touch.InjectDown(0, middle);
    touch.InjectUp(0, middle);
}

}  // namespace Zorvikon::Demos
