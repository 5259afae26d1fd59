/*
 * Builds a playable arena out of engine objects, wires its parts to one another, reports the state
 * as JSON and plays it by script. Build lays out the scenery first, then the character, then the
 * aim, camera and screen, because the later pieces look up components that the character already
 * carries. Callbacks and parts write what happens into one shared tally, which the summary and the
 * script read back. The script walks by injecting touches on the on-screen stick, so it takes the
 * same path as a player's finger. Handles to the character, ground detector, stick and thrower are
 * kept from the build for those later reads.
 */
#include "demos/movement_sandbox_demo.h"

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "blocks/behaviour_event_trigger.h"
#include "blocks/behaviour_hold_trigger.h"
#include "blocks/behaviour_timed_event.h"
#include "blocks/view_hold_trigger.h"
#include "demos/demo_elements.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/camera/camera.h"
#include "engine/engine.h"
#include "engine/input/key_input.h"
#include "engine/input/touch_input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "movement/behaviour_custom_animation_speed.h"
#include "movement/behaviour_ground_detector.h"
#include "movement/behaviour_humanoid_base_animation_controller.h"
#include "movement/behaviour_joystick_controllable.h"
#include "movement/behaviour_player_release_jump.h"
#include "movement/behaviour_projectile_parabola.h"

namespace Zorvikon::Demos {
namespace {

// The ground detector's mask leaves out both of these layers, so neither the character's own
// shapes nor the trigger zones count as ground. A new zone should go through Zone() to get its
// layer.
constexpr int kPlayerLayer = 8;
constexpr int kZoneLayer = 9;
constexpr float kSpeed = 5.0f;
constexpr float kHoldSeconds = 1.5f;
// Counted from the moment the door starts to slide down, not from when it is fully down, since
// SlidingDoor::Open switches the closer on right after starting the slide.
constexpr float kDoorOpenSeconds = 6.0f;

// The floor first, what lies flat on it next, then what stands: faces are otherwise drawn by
// depth, and the floor's are large.
enum DrawOrder { kFloorOrder = -2, kMarkingOrder = -1 };

constexpr glm::vec3 kSpawn{0.0f, 0.05f, -4.0f};
constexpr glm::vec3 kPad{0.0f, 0.0f, 4.0f};
constexpr glm::vec3 kDoor{0.0f, 1.25f, 9.0f};
constexpr glm::vec3 kGoal{0.0f, 0.0f, 14.5f};
constexpr glm::vec3 kTarget{0.0f, 0.0f, 17.5f};

constexpr Color kBackground{0.10f, 0.12f, 0.17f, 1.0f};
constexpr Color kFloor{0.26f, 0.29f, 0.36f, 1.0f};
constexpr Color kWall{0.40f, 0.44f, 0.54f, 1.0f};
constexpr Color kRamp{0.36f, 0.52f, 0.70f, 1.0f};
constexpr Color kSteep{0.70f, 0.42f, 0.40f, 1.0f};
constexpr Color kCrate{0.78f, 0.56f, 0.32f, 1.0f};
constexpr Color kDoorColor{0.95f, 0.45f, 0.30f, 1.0f};
constexpr Color kPadIdle{0.30f, 0.40f, 0.90f, 1.0f};
constexpr Color kPadHeld{0.55f, 0.75f, 1.0f, 1.0f};
constexpr Color kGoalColor{0.35f, 0.85f, 0.45f, 1.0f};
constexpr Color kTargetColor{0.98f, 0.82f, 0.30f, 1.0f};
constexpr Color kCharacter{0.92f, 0.94f, 1.0f, 1.0f};
constexpr Color kVisor{0.15f, 0.18f, 0.26f, 1.0f};
constexpr Color kPack{0.95f, 0.55f, 0.25f, 1.0f};
constexpr Color kAim{1.0f, 0.86f, 0.35f, 0.9f};
constexpr Color kInk{0.93f, 0.95f, 1.0f, 1.0f};
constexpr Color kSoftInk{0.93f, 0.95f, 1.0f, 0.7f};
constexpr Color kButton{0.30f, 0.55f, 0.95f, 1.0f};
constexpr Color kTrack{1.0f, 1.0f, 1.0f, 0.18f};
constexpr Color kStickRing{1.0f, 1.0f, 1.0f, 0.25f};
constexpr Color kStickKnob{1.0f, 1.0f, 1.0f, 0.75f};

// A look of a primitive on its own child, so the object's scale stays the collider's.
MeshRenderer& Look(Engine& engine, Object& parent, PrimitiveType mesh, glm::vec3 at, glm::vec3 size, Color color)
{
    Object& look = engine.CreateObject("Look", &parent);
    look.transform().SetLocalPosition(at);
    look.transform().SetLocalScale(size);
    auto& renderer = look.AddComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material.color = color;
    return renderer;
}

// A box that stands in the way, static unless it gets a body.
Object& Block(Engine& engine, const std::string& name, glm::vec3 centre, glm::vec3 size, Color color,
              glm::quat turn = glm::quat(1, 0, 0, 0))
{
    Object& block = engine.CreateObject(name);
    block.transform().SetPosition(centre);
    block.transform().SetRotation(turn);
    // The size goes to the collider and to the look's own scale, while the block keeps a scale of
    // one. Children added to a block are therefore not stretched by it.
    block.AddComponent<BoxCollider>().SetSize(size);
    Look(engine, block, PrimitiveType::Box, {0, 0, 0}, size, color);
    return block;
}

// A slope whose top face runs from `low` up to `high` (points on its middle line), a
// quarter of a unit thick.
void Ramp(Engine& engine, const std::string& name, glm::vec3 low, glm::vec3 high, float width, Color color)
{
    // The ramp turns about the z axis alone, so both points must share one z. For low (-1.7, 0)
    // and high (-6, 2), along is (-4.3, 2), the length about 4.74 and the angle about 25 degrees.
    const glm::vec3 along = high - low;
    const float length = glm::length(along);
    const float angle = std::atan2(along.y, std::abs(along.x));
    // A ramp rising toward +x turns by the positive angle, one rising toward -x by the negative.
    // Taking the absolute x above keeps the angle under 90 degrees, so the box's top does not end
    // up underneath.
    const glm::quat turn = glm::angleAxis(along.x >= 0.0f ? angle : -angle, glm::vec3(0, 0, 1));
    const glm::vec3 up = turn * glm::vec3(0, 1, 0);
    // The box is centred half its thickness below the middle line, measured along the tilted
    // normal, which puts the top face on the line itself. The extra 0.3 of length pushes each end
    // 0.15 past its point, closing the seam with the floor and the platform.
    Block(engine, name, (low + high) * 0.5f - up * 0.125f, {length + 0.3f, 0.25f, width}, color, turn);
}

// A trigger volume standing on floorCentre, with a thin slab at its base to show where it is. For
// the pad's height of 2 the volume is centred at y 1 and the slab at local -0.97, so the slab's
// centre lies 0.03 above the floor and its underside on it.
Object& Zone(Engine& engine, const std::string& name, glm::vec3 floorCentre, glm::vec3 size, Color color)
{
    Object& zone = engine.CreateObject(name);
    zone.SetLayer(kZoneLayer);
    zone.transform().SetPosition(floorCentre + glm::vec3(0.0f, size.y * 0.5f, 0.0f));
    auto& volume = zone.AddComponent<BoxCollider>();
    volume.SetSize(size);
    volume.SetTrigger(true);
    Look(engine, zone, PrimitiveType::Box, {0.0f, 0.03f - size.y * 0.5f, 0.0f}, {size.x, 0.06f, size.z}, color)
        .sortingOrder = kMarkingOrder;
    return zone;
}

// Pictures are made deaf to pointers by default, so decoration laid over a control does not take
// its touches. A caller that needs touches sets raycastTarget again, as the button face and the
// stick's area do.
Image& Picture(Object& object, const char* sprite, Color color)
{
    auto& image = object.AddComponent<Image>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// The face is both the visible shape and the surface that takes the touch, which is why its
// raycastTarget is turned back on after Picture() cleared it. The name is also used for the
// label's object, with " Label" added.
Button& AddButton(Engine& engine, Object& screen, const std::string& name, glm::vec2 position, const std::string& text)
{
    Object& button = Element(engine, name, screen, {1.0f, 0.0f}, {300.0f, 120.0f}, position);
    Image& face = Picture(button, "rounded", kButton);
    face.type = ImageType::Sliced;
    face.spriteBorder = 48.0f;
    face.borderSize = 36.0f;
    face.raycastTarget = true;
    Object& label = Element(engine, name + " Label", button, {0.5f, 0.5f}, {280.0f, 100.0f}, {0.0f, 0.0f});
    AddText(label, 44, kInk, text);
    return button.AddComponent<Button>();
}

}  // namespace

// The tally exists before Build, so Summary and tally() can be called on a demo that was not built
// yet. It is shared because callbacks and parts hold their own references and may run after the
// demo itself is gone.
MovementSandboxDemo::MovementSandboxDemo() : tally_(std::make_shared<SandboxTally>()) {}

Color MovementSandboxDemo::Background() const { return kBackground; }

void MovementSandboxDemo::Build(Engine& engine)
{
    // Kept for Summary, which takes no engine and searches this one for crates; the engine must
    // therefore outlive later calls to Summary.
    engine_ = &engine;
    Engine::BuildScope build(engine);
    // A local copy for the lambdas below: they capture the shared pointer by value and do not
    // depend on this object's lifetime.
    const std::shared_ptr<SandboxTally> tally = tally_;

    // The arena: a floor with low walls, a wall with a door across it.
    Block(engine, "Floor", {0.0f, -0.5f, 6.0f}, {20.0f, 1.0f, 28.0f}, kFloor)
        .GetComponentInChildren<MeshRenderer>()
        ->sortingOrder = kFloorOrder;
    // The inner faces of the four walls meet the floor's edges. This one is centred at -10.25 and
    // 0.5 thick, so its inner face is at -10, half the floor's width of 20.
    Block(engine, "West Wall", {-10.25f, 0.6f, 6.0f}, {0.5f, 1.2f, 28.5f}, kWall);
    Block(engine, "East Wall", {10.25f, 0.6f, 6.0f}, {0.5f, 1.2f, 28.5f}, kWall);
    Block(engine, "South Wall", {0.0f, 0.6f, -8.25f}, {21.0f, 1.2f, 0.5f}, kWall);
    Block(engine, "North Wall", {0.0f, 0.6f, 20.25f}, {21.0f, 1.2f, 0.5f}, kWall);
    // The two halves leave a gap exactly as wide as the door: this one spans x from -10 to -1.3
    // and its twin from 1.3 to 10, which leaves 2.6. Change the door's width and both must follow.
    Block(engine, "Divider West", {-5.65f, 1.5f, kDoor.z}, {8.7f, 3.0f, 0.5f}, kWall);
    Block(engine, "Divider East", {5.65f, 1.5f, kDoor.z}, {8.7f, 3.0f, 0.5f}, kWall);

    // A ramp a character walks up to a platform, and one too steep for it.
    Block(engine, "Platform", {-8.0f, 1.0f, 2.0f}, {4.0f, 2.0f, 4.0f}, kWall);
    // The top end meets the platform's edge: the platform is centred at x -8 and is 4 wide, so its
    // east side is at -6, and its top is at y 2. This slope is about 25 degrees; the steep one
    // below is about 55.
    Ramp(engine, "Ramp", {-1.7f, 0.0f, 2.0f}, {-6.0f, 2.0f, 2.0f}, 3.0f, kRamp);
    Ramp(engine, "Steep Ramp", {6.5f, 0.0f, -3.0f}, {8.3f, 2.6f, -3.0f}, 3.0f, kSteep);

    // A pyramid of crates.
    int crate = 0;
    // Rows of three, two and one make six crates. Each row sits 0.8 higher, the size of a crate,
    // and is shifted by 0.42, about half the 0.85 spacing, so an upper crate rests on two lower
    // ones.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3 - row; ++column) {
            const glm::vec3 at{3.2f + 0.85f * static_cast<float>(column) + 0.42f * static_cast<float>(row),
                               0.4f + 0.8f * static_cast<float>(row), 0.5f};
            // Summary counts the bodies whose names begin with "Crate", so a change of this prefix
            // has to be made there too.
            Object& box = Block(engine, "Crate " + std::to_string(++crate), at, glm::vec3(0.8f), kCrate);
            box.AddComponent<Rigidbody>().SetMass(1.5f);
        }

    // The door and what closes it.
    Object& door = Block(engine, "Door", kDoor, {2.6f, 2.5f, 0.4f}, kDoorColor);
    // Kinematic, because the slide moves the door by its transform: gravity and pushes from the
    // character or crates must not shift it.
    door.AddComponent<Rigidbody>().SetKinematic(true);
    auto& closer = door.AddComponent<Behaviour_TimedEvent>();
    closer._timeToCall = kDoorOpenSeconds;
    // Off until the door opens. Open switches it on, which starts its time, and Close switches it
    // off again, so the count belongs to one opening at a time.
    closer.SetEnabled(false);
    auto& slider = door.AddComponent<SlidingDoor>();
    slider.tally = tally;
    slider.closer = &closer;
    slider.look = door.GetComponentInChildren<MeshRenderer>();
    // Close is reached through this event alone; without it an opened door would stay down.
    closer._event.AddAuthored({&slider, &SlidingDoor::Close});

    // The pad: stand on it to open the door; it lights up while someone is on it.
    Object& pad = Zone(engine, "Pad", kPad, {2.4f, 2.0f, 2.4f}, kPadIdle);
    MeshRenderer* padLook = pad.GetComponentInChildren<MeshRenderer>();
    auto& hold = pad.AddComponent<Behaviour_HoldTrigger>();
    hold._timeToTrigger = kHoldSeconds;
    // The tag keeps a thrown ball or a pushed crate from counting as someone standing on the pad.
    hold._requiredTag = "Player";
    // The slider is captured by reference, so the door has to live as long as this event can fire.
    // A hold completed while the door is already open still raises padCompleted, but Open then
    // returns early, so that count can run ahead of doorOpened.
    hold.OnTrigger.AddAuthored([tally, &slider] {
        ++tally->padCompleted;
        slider.Open();
    });
    auto& padLight = pad.AddComponent<Behaviour_EventTrigger>();
    padLight._tag = "Player";
    // Entering counts at once, whether or not the hold is later completed; padEntered and
    // padCompleted are separate counts for that reason.
    padLight.onTriggerEnter.AddAuthored([tally, padLook] {
        ++tally->padEntered;
        padLook->material.color = kPadHeld;
    });
    padLight.onTriggerExit.AddAuthored([padLook] { padLook->material.color = kPadIdle; });

    Object& goal = Zone(engine, "Goal", kGoal, {4.0f, 2.0f, 3.0f}, kGoalColor);
    auto& arrival = goal.AddComponent<Behaviour_EventTrigger>();
    arrival._tag = "Player";
    // Counts each arrival, not just the first. The hint asks only whether the count is above zero,
    // so leaving the goal does not bring the earlier hints back.
    arrival.onTriggerEnter.AddAuthored([tally] { ++tally->goalReached; });
    Object& target = engine.CreateObject("Target");
    target.transform().SetPosition(kTarget);
    Look(engine, target, PrimitiveType::Sphere, {0.0f, 0.02f, 0.0f}, {1.6f, 0.04f, 1.6f}, kTargetColor).sortingOrder =
        kMarkingOrder;

    // Must come before everything below that looks inside the character: the hand for the aim, the
    // mover for the stick, and the five components the modes switch.
    Object& character = BuildCharacter(engine);

    // The aim: a parabola from the character's hand to the target, drawn.
    Object* hand = character.FindChild("Hand");
    auto& aimLine = character.AddComponent<LineRenderer>();
    aimLine.width = 0.07f;
    aimLine.color = kAim;
    auto& aim = character.AddComponent<Behaviour_ProjectileParabola>();
    // Start point and target define the curve. Thrower::Throw takes its place and speed from this
    // same component, so the drawn line and the thrown ball share one source.
    aim.SetStartPoint(hand);
    aim.SetTarget(&target);
    aim._parabolaResolution = 16;
    aim._parabolaDivider = 9.0f;
    aim._StopOnCollision = true;
    aim._lineRenderer = &aimLine;
    aim._useLineRenderer = true;
    auto& thrower = character.AddComponent<Thrower>();
    thrower.tally = tally;
    thrower.aim = &aim;
    // Kept so that the script can throw without going through the button or the key.
    thrower_ = &thrower;

    Object& eye = engine.CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>().fieldOfView = 55.0f;
    eye.AddComponent<FollowCamera>().target = &character;

    // The screen: what to do, the hold's progress, the stick and two buttons.
    Object& screen = engine.CreateObject("Screen");
    auto& canvas = screen.AddComponent<Canvas>();
    canvas.referenceResolution = {1080.0f, 1920.0f};
    screen.AddComponent<RectTransform>().Stretch();
    Object& title = Element(engine, "Mode", screen, {0.5f, 1.0f}, {1000.0f, 90.0f}, {0.0f, -90.0f});
    Text& modeLabel = AddText(title, 60, kInk, "");
    Object& hint = Element(engine, "Hint", screen, {0.5f, 1.0f}, {1000.0f, 60.0f}, {0.0f, -165.0f});
    auto& hints = hint.AddComponent<SandboxHints>();
    hints.tally = tally;
    hints.text = &AddText(hint, 34, kSoftInk, "");
    Object& bar = Element(engine, "Hold Bar", screen, {0.5f, 1.0f}, {600.0f, 34.0f}, {0.0f, -225.0f});
    Image& track = Picture(bar, "rounded", kTrack);
    track.type = ImageType::Sliced;
    track.spriteBorder = 48.0f;
    track.borderSize = 17.0f;
    Object& fill = engine.CreateObject("Fill", &bar);
    fill.AddComponent<RectTransform>().Stretch();
    Image& fillImage = Picture(fill, "white", kPadHeld);
    fillImage.type = ImageType::Filled;
    // Starts empty, since nobody is on the pad yet; from here on the view added below drives the
    // amount.
    fillImage.SetFillAmount(0.0f);
    // Fills while the character holds still on the pad, and is empty again once it opened.
    auto& holdView = fill.AddComponent<View_HoldTrigger>();
    holdView._exhibitionMode = ExhibitionMode::Image;
    holdView._fullIsEmpty = true;
    holdView._holdTrigger = &hold;
    Object& help = Element(engine, "Help", screen, {0.5f, 0.0f}, {1000.0f, 50.0f}, {0.0f, 40.0f});
    AddText(help, 28, kSoftInk, "WASD or the stick to walk, Space or a tap to jump, F to throw, 1 2 3 for the modes");

    Object& area = Element(engine, "Stick", screen, {0.0f, 0.0f}, {520.0f, 520.0f}, {290.0f, 330.0f});
    // A fully clear picture that still takes pointers: it makes the whole 520 by 520 area
    // touchable, well beyond the visible 360 wide ring.
    Picture(area, "white", Color::Clear()).raycastTarget = true;
    auto& stick = area.AddComponent<Joystick>();
    Object& ring = Element(engine, "Ring", area, {0.5f, 0.5f}, {360.0f, 360.0f}, {0.0f, 0.0f});
    Picture(ring, "disc", kStickRing);
    Object& knob = Element(engine, "Knob", ring, {0.5f, 0.5f}, {150.0f, 150.0f}, {0.0f, 0.0f});
    Picture(knob, "disc", kStickKnob);
    stick.background = ring.GetComponent<RectTransform>();
    stick.handle = knob.GetComponent<RectTransform>();
    stick.handleRange = 0.6f;
    stick.deadZone = 0.1f;
    stick_ = &stick;
    // The mover was made before the stick existed, so it gets the stick here.
    character.GetComponent<Behaviour_JoystickControllable>()->SetNewJoystick(&stick);

    Button& throwButton = AddButton(engine, screen, "Throw", {-200.0f, 330.0f}, "Throw");
    throwButton.onClick.AddAuthored({&thrower, &Thrower::Throw});
    Button& modeButton = AddButton(engine, screen, "Mode Button", {-200.0f, 480.0f}, "Mode");

    auto& modes = engine.CreateObject("Modes").AddComponent<SandboxModes>();
    // The modes read the tally without checking it, so it has to be set. The references below it
    // are tested before each use, so one whose target is gone is simply passed over.
    modes.tally = tally;
    modes.mover = character.GetComponent<Behaviour_JoystickControllable>();
    modes.jump = character.GetComponent<Behaviour_PlayerReleaseJump>();
    modes.controller = character.GetComponent<CharacterController>();
    modes.body = character.GetComponent<Rigidbody>();
    modes.capsule = character.GetComponent<CapsuleCollider>();
    modes.stick = &stick;
    modes.label = &modeLabel;
    modeButton.onClick.AddAuthored({&modes, &SandboxModes::NextMode});
}

// Creates the player with the components for all three ways of moving on one object, and adds the
// visible body, hand, feet and lamp as children. It also fills character_ and ground_, which the
// summary and the script rely on.
Object& MovementSandboxDemo::BuildCharacter(Engine& engine)
{
    const std::shared_ptr<SandboxTally> tally = tally_;
    Object& character = engine.CreateObject("Player");
    character.SetTag("Player");
    character.SetLayer(kPlayerLayer);
    character.transform().SetPosition(kSpawn);
    character_ = &character;

    // Its shapes for each way of moving; the modes switch on the one in use.
    auto& controller = character.AddComponent<CharacterController>();
    // A height of 1.8 centred at 0.9 puts the bottom of the shape at the object's origin, so the
    // character's position is where its feet are. The capsule collider below repeats the same
    // numbers; if they differed, changing the mode would change the space the character takes up.
    controller.SetCenter({0.0f, 0.9f, 0.0f});
    controller.SetRadius(0.4f);
    controller.SetHeight(1.8f);
    auto& capsule = character.AddComponent<CapsuleCollider>();
    capsule.SetCenter({0.0f, 0.9f, 0.0f});
    capsule.SetRadius(0.4f);
    capsule.SetHeight(1.8f);
    auto& body = character.AddComponent<Rigidbody>();
    body.SetMass(3.0f);
    body.SetUseGravity(false);  // the mover pulls it down itself
    // Without this, contacts could tip the capsule over while the body does the moving.
    body.SetFreezeRotation(true);

    // The visible body is a child apart from the colliders, so WalkBob can lift it without moving
    // the shapes that collide. WalkBob rewrites its local position as it runs, so the resting
    // height after that comes from WalkBob's restHeight and not from the 0.9 below.
    Object& shape = engine.CreateObject("Body", &character);
    shape.transform().SetLocalPosition({0.0f, 0.9f, 0.0f});
    Look(engine, shape, PrimitiveType::Capsule, {0, 0, 0}, {0.8f, 0.9f, 0.8f}, kCharacter);
    // Which way it faces, from any side: a visor in front, a pack behind, a mark ahead.
    Look(engine, shape, PrimitiveType::Box, {0.0f, 0.5f, 0.33f}, {0.5f, 0.16f, 0.2f}, kVisor);
    Look(engine, shape, PrimitiveType::Box, {0.0f, 0.05f, -0.42f}, {0.46f, 0.6f, 0.22f}, kPack);
    Object& hand = engine.CreateObject("Hand", &character);
    // The throw starts here: 0.65 ahead, which is outside the character's radius of 0.4, so the
    // ball does not begin inside its thrower.
    hand.transform().SetLocalPosition({0.0f, 1.4f, 0.65f});

    Object& feet = engine.CreateObject("Feet", &character);
    feet.transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
    auto& detector = feet.AddComponent<Behaviour_GroundDetector>();
    detector._range = 0.3f;
    // Every layer except 8, 9 and 10: the three bits make 0x700, and the complement clears just
    // those. The bare 10 is the layer Thrower::Throw gives to a ball, so a ball underfoot is not
    // ground; change the two together.
    detector._groundLayer.value = ~((1u << kPlayerLayer) | (1u << kZoneLayer) | (1u << 10));
    detector.OnGroundEnter.Add([tally] { ++tally->landings; });
    ground_ = &detector;

    // The lamp under its feet, pulsing by its clip at a speed of its own.
    MeshRenderer& lampLook = Look(engine, character, PrimitiveType::Sphere, {0.0f, 0.02f, 0.0f}, {1.2f, 0.03f, 1.2f}, kPadIdle);
    lampLook.sortingOrder = kMarkingOrder;
    // This mark is a child of the lamp and takes on its flat scale. Its height of 1.0 becomes
    // 0.03, its z of 0.62 lands about 0.74 ahead of the character, and its footprint comes to
    // about 0.19 by 0.36.
    Look(engine, lampLook.object(), PrimitiveType::Box, {0.0f, 0.0f, 0.62f}, {0.16f, 1.0f, 0.3f}, kVisor).sortingOrder =
        kMarkingOrder;
    Object& lampObject = lampLook.object();
    auto& lamp = lampObject.AddComponent<GroundLamp>();
    auto& pulse = lampObject.AddComponent<ClipPlayer>();
    GroundLamp* glow = &lamp;
    // The cosine makes one full turn in the clip's one second: 1 at the start, 0 at half a second,
    // 1 again at the end, so the loop closes without a jump. It writes GroundLamp's glow field,
    // which the lamp turns into a colour. The captured raw pointer belongs to a component on the
    // same object as the player.
    pulse.AddClip({"Glow", 1.0f, true, [glow](float seconds) { glow->glow = 0.5f + 0.5f * std::cos(seconds * 6.2831853f); }});
    pulse.SetDefaultClip("Glow");
    lampObject.AddComponent<Behaviour_CustomAnimationSpeed>()._customSpeed = 1.6f;
    lamp.detector = &detector;
    lamp.lamp = &lampLook;
    lamp.pulse = &pulse;

    auto& mover = character.AddComponent<Behaviour_JoystickControllable>();
    mover._speed = kSpeed;
    auto& jump = character.AddComponent<Behaviour_PlayerReleaseJump>();
    jump._jumpUpForce = 1.3f;
    jump._jumpForwardForce = 2.0f;
    jump.OnJump.AddAuthored([tally] { ++tally->jumps; });

    auto& animator = character.AddComponent<Animator>();
    // WalkBob reads this parameter by name, so the spelling must match the one there.
    animator.AddParameter("MovementAmount", AnimatorParameterType::Float);
    animator.AddParameter("OnAir", AnimatorParameterType::Bool);
    auto& feed = character.AddComponent<Behaviour_HumanoidBaseAnimationController>();
    feed._animator = &animator;
    feed._groundDetector = &detector;
    feed._joystickController = &mover;
    auto& bob = character.AddComponent<WalkBob>();
    bob.animator = &animator;
    bob.body = &shape;
    return character;
}

// Works at any moment, built or not: a missing character leaves out "position", a missing detector
// reports not grounded, and without an engine the crates stay at zero. The event counts come
// straight from the tally.
nlohmann::json MovementSandboxDemo::Summary() const
{
    nlohmann::json summary;
    summary["mode"] = SandboxModeName(tally_->mode);
    // Two decimals are enough to compare runs. The value is widened to double before the division,
    // so a float 0.05 is reported as 0.05 and not with the float's trailing digits.
    const auto rounded = [](float value) { return std::round(static_cast<double>(value) * 100.0) / 100.0; };
    if (const Object* player = character_.Get()) {
        const glm::vec3 at = player->transform().Position();
        summary["position"] = {rounded(at.x), rounded(at.y), rounded(at.z)};
    }
    const Behaviour_GroundDetector* detector = ground_.Get();
    summary["grounded"] = detector && detector->isGrounded();
    int crates = 0;
    // The player, the door and a flying ball have bodies too, so the name decides. rfind with
    // position 0 tests the start of the name only, without searching the rest.
    if (engine_)
        for (const Rigidbody* body : engine_->FindComponentsOfType<Rigidbody>())
            if (body->object().Name().rfind("Crate", 0) == 0) ++crates;
    summary["crates"] = crates;
    const SandboxTally& seen = *tally_;
    summary["events"] = {{"padEntered", seen.padEntered},   {"padCompleted", seen.padCompleted},
                         {"doorOpened", seen.doorOpened},   {"doorClosed", seen.doorClosed},
                         {"goalReached", seen.goalReached}, {"jumps", seen.jumps},
                         {"landings", seen.landings},       {"throws", seen.throws},
                         {"projectilesRemoved", seen.projectilesRemoved}};
    return summary;
}

// ---- the headless script -------------------------------------------------------------------

namespace {
// Script steps, in order.
enum ScriptStep { kSettle, kToThePad, kWaitForTheDoor, kJump, kThrow, kToTheDoor, kToTheGoal, kDone };
// One finger serves both the stick and the jump tap. That works because WalkTo lifts it on
// arrival, before the script reaches the tap.
constexpr int kScriptFinger = 1;
}  // namespace

bool MovementSandboxDemo::WalkTo(Engine& engine, glm::vec2 point)
{
    const Object* player = character_.Get();
    const Joystick* stick = stick_.Get();
    // Also false when the player or the stick is gone, so the script moves on to its next step and
    // does not wait for an arrival that cannot come.
    if (!player || !stick || !stick->background) return false;
    const glm::vec3 at = player->transform().Position();
    const glm::vec2 way = point - glm::vec2(at.x, at.z);
    const float distance = glm::length(way);
    // Close enough counts as there. The bound also keeps the division by distance below away from
    // zero.
    if (distance < 0.25f) {
        LetGoOfTheStick(engine);
        return false;
    }
    // The camera looks along +z: the stick's up is the world's +z, its right +x. Slower
    // when close, so the character stops on its point.
    const Rect ring = stick->background->ScreenRect();
    // The push is a share of the ring's radius: full from a distance of 0.7 on, less nearer in.
    // With a ring 360 wide, 0.7 or more gives 180, 0.4 gives 126, and just outside 0.25 about 99.
    const glm::vec2 push = way / distance * std::min(1.0f, 0.3f + distance) * ring.width * 0.5f;
    TouchInput& touch = TouchInput::Of(engine);
    // The finger goes down once, at the ring's centre, and then only moves; fingerDown_ carries
    // that over from one frame to the next.
    if (!fingerDown_) {
        touch.InjectDown(kScriptFinger, ring.Center());
        fingerDown_ = true;
    }
    touch.InjectMove(kScriptFinger, ring.Center() + push);
    return true;
}

void MovementSandboxDemo::LetGoOfTheStick(Engine& engine)
{
    // Does nothing when no finger is down, so a WalkTo that finds itself already at its point
    // sends no stray lift, which the game could take for a jump.
    if (!fingerDown_) return;
    if (const Joystick* stick = stick_.Get(); stick && stick->background)
        TouchInput::Of(engine).InjectUp(kScriptFinger, stick->background->ScreenRect().Center());
    fingerDown_ = false;
}

// A small state machine that advances one step at a time. The frame number and the cadence are
// ignored: each step ends on its own condition, so --tap-every does not change this demo's pace.
void MovementSandboxDemo::ScriptFrame(Engine& engine, int /*frame*/, int /*cadence*/)
{
    // Counted up before the switch, so a step sees 1 on its first call. The jump depends on that
    // to tap exactly once.
    ++stepFrame_;
    const auto next = [this] {
        ++step_;
        stepFrame_ = 0;
    };
    const SandboxTally& seen = *tally_;
    switch (step_) {
    case kSettle:
        if (stepFrame_ > 10) next();
        break;
    case kToThePad:
        if (!WalkTo(engine, {kPad.x, kPad.z})) next();
        break;
    case kWaitForTheDoor:
        // The character stands still here, the stick having been let go on arrival, and that
        // stillness is what completes the hold on the pad.
        if (seen.doorOpened > 0) next();
        break;
    case kJump:
        // Down and up are injected in the same frame and at the same place, so it is a tap and not
        // a drag.
        if (stepFrame_ == 1) {
            // A tap away from the stick: the finger lifting is the jump.
            TouchInput& touch = TouchInput::Of(engine);
            touch.InjectDown(kScriptFinger, {900.0f, 1500.0f});
            touch.InjectUp(kScriptFinger, {900.0f, 1500.0f});
        }
        // Leaves time to come down before the throw. These 76 frames, about 1.3 seconds at 60
        // frames a second, and the walk through the doorway must together fit into the six seconds
        // the door stays open.
        if (stepFrame_ > 75) next();
        break;
    case kThrow:
        if (Thrower* thrower = thrower_.Get()) thrower->Throw();
        next();
        break;
    case kToTheDoor:
        // A stop on the middle line, 1.5 short of the door at z 7.5. From there the way to the
        // goal runs straight through the gap.
        if (!WalkTo(engine, {kDoor.x, kDoor.z - 1.5f})) next();
        break;
    case kToTheGoal:
        if (!WalkTo(engine, {kGoal.x, kGoal.z})) next();
        break;
    // Once the goal is reached the step is kDone and the script injects nothing more.
    default: break;
    }
}

}  // namespace Zorvikon::Demos
