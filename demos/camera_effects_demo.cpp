// The plaza, its camera rig, the name tags, the bottle's drag and the headless script.
#include "demos/camera_effects_demo.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "demos/demo_elements.h"
#include "demos/effects_exhibits.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/camera/virtual_camera_noise.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/look_rotation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "movement/behaviour_billboard.h"
#include "movement/behaviour_camera_shake.h"
#include "movement/behaviour_fit_childs_into_camera.h"
#include "movement/behaviour_pan_camera_move.h"
#include "movement/behaviour_pinch_input.h"
#include "movement/behaviour_zoom_pinch.h"
#include "movement/view_editor_image_follow_input.h"
#include "visuals/behaviour_control_liquid_shader_wobble.h"
#include "visuals/behaviour_ghost_trail.h"

namespace Zorvikon::Demos {
namespace {

constexpr Color kBackground{0.52f, 0.70f, 0.90f, 1.0f};
constexpr Color kInk{0.10f, 0.11f, 0.17f, 1.0f};
constexpr Color kPaper{0.98f, 0.97f, 0.92f, 1.0f};
constexpr Color kButton{0.30f, 0.55f, 0.95f, 1.0f};
// Summary() subtracts this from the rig's position to report the pan, so it has to stay the place
// where Build puts the rig.
constexpr glm::vec3 kCameraStart{0.0f, 14.0f, -11.0f};
constexpr glm::vec3 kLookAt{0.0f, 0.0f, 3.5f};
// Half the plaza's side in world units: Build makes the floor 18 by 18 from it, and BottleDrag
// takes its limits from it.
constexpr float kPlazaHalf = 9.0f;
// The plate's size in world units, used both for its scale in Build and for the projection in
// TagLabel. A label fits its plate only while both use the same values.
constexpr float kTagWidth = 2.2f;
constexpr float kTagHeight = 0.6f;
// The headless script, in moves: a round of gestures, then the next round.
constexpr int kMovesPerRound = 50;

// A name tag's label: kept over its plate in the world, its letters as tall as the plate
// looks.
class TagLabel : public Component {
public:
    Handle<Object> plate;

protected:
    void OnLateFrame() override
    {
        const Object* tag = plate.Get();
        const Camera* camera = Camera::Main(engine());
        auto* place = GetComponent<RectTransform>();
        auto* label = GetComponent<Text>();
        const Canvas* canvas = object().GetComponentInParent<Canvas>();
        // While the plate, the main camera or the canvas is absent, the label stays as it was last
        // set.
        if (!tag || !camera || !place || !label || !canvas) return;
        const glm::vec3 centre = tag->transform().Position();
        const glm::vec3 screen = camera->WorldToScreenPoint(centre);
        const bool inFront = screen.z > 0.0f;
        // A point behind the camera projects mirrored, so the label is hidden there rather than
        // placed. Only the Text is switched off; this component keeps running and shows it again
        // once the plate is in front.
        label->SetEnabled(inFront);
        if (!inFront) return;
        place->MovePivotTo(glm::vec2(screen));
        // As big on screen as the plate looks: the plate's projected size, in canvas units.
        const glm::vec3 right = camera->WorldToScreenPoint(centre + tag->transform().Right() * (kTagWidth * 0.5f));
        const glm::vec3 top = camera->WorldToScreenPoint(centre + tag->transform().Up() * (kTagHeight * 0.5f));
        // A scale factor of 0 would be a division by zero below, so 1 stands in for it.
        const float scale = canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
        // Each distance covers half the plate, hence the doubling. A half width of 110 pixels on a
        // canvas with scale factor 0.5 gives 110 * 2 / 0.5 = 440 canvas units.
        const glm::vec2 size{glm::distance(glm::vec2(right), glm::vec2(screen)) * 2.0f / scale,
                             glm::distance(glm::vec2(top), glm::vec2(screen)) * 2.0f / scale};
        place->sizeDelta = size;
        // Half the plate's height, cut to a whole number: 81 units give 40. A far plate of 10
        // units gets the minimum of 6 instead of 5.
        label->fontSize = std::max(6, static_cast<int>(size.y * 0.5f));
    }
};

// Holds the pan while two fingers pinch, or while a finger carries the bottle, so a zoom or
// a carry does not move the camera too.
class PanGate : public Component {
public:
    Handle<Behaviour_PanCameraMove> pan;

    // Called by BottleDrag when a carry starts and ends. It is kept apart from pinching_, so that
    // ending one of the two leaves the pan held while the other lasts.
    void SetCarrying(bool carrying)
    {
        carrying_ = carrying;
        Apply();
    }

protected:
    void OnEnabled() override
    {
        TouchInput& touch = TouchInput::Of(engine());
        KeepUntilDisabled(touch.OnFingerDown().Subscribe({this, &PanGate::Changed}));
        KeepUntilDisabled(touch.OnFingerUp().Subscribe({this, &PanGate::Changed}));
    }

private:
    void Changed(const Finger& /*finger*/)
    {
        int touching = 0;
        for (const Finger& finger : TouchInput::Of(engine()).Fingers()) touching += finger.Set ? 1 : 0;
        // Two fingers start the hold, but it ends only when none is left. Going from two to one
        // changes nothing, so the finger that stays down after a pinch does not begin to drag the
        // camera.
        if (touching >= 2) pinching_ = true;
        if (touching == 0) pinching_ = false;
        Apply();
    }

    void Apply()
    {
        if (auto* panning = pan.Get()) panning->SetEnabled(!pinching_ && !carrying_);
    }

    bool pinching_ = false;
    bool carrying_ = false;
};

// The bottle follows a finger that goes down on it, over the plaza's floor and within its
// edges, keeping where on the floor it was taken.
class BottleDrag : public Component {
public:
    Handle<PanGate> gate;
    float grabPixels = 150.0f;  // reference pixels from the bottle's middle

protected:
    void OnEnabled() override
    {
        TouchInput& touch = TouchInput::Of(engine());
        KeepUntilDisabled(touch.OnFingerDown().Subscribe({this, &BottleDrag::Down}));
        KeepUntilDisabled(touch.OnFingerUpdate().Subscribe({this, &BottleDrag::Move}));
        KeepUntilDisabled(touch.OnFingerUp().Subscribe({this, &BottleDrag::Up}));
    }
    // Once disabled, the finger's release is no longer heard, so a carry in progress has to end
    // here or the gate would go on holding the pan.
    void OnDisabled() override { Release(); }

private:
    // Where the finger's ray meets the floor; none for a ray along it or away from it.
    std::optional<glm::vec3> Floor(const Finger& finger)
    {
        const Camera* camera = Camera::Main(engine());
        if (!camera) return std::nullopt;
        const Ray ray = camera->ScreenPointToRay(finger.ScreenPosition);
        // The ray must go down by more than 0.001 per unit of its direction, which keeps the
        // divisor below away from zero. Written as a negated test, it also turns away a direction
        // that is not a number.
        if (!(ray.direction.y < -1e-3f)) return std::nullopt;
        // Solves origin.y + t * direction.y = 0 for the floor at height 0: from a height of 14
        // with direction.y at -0.7, t is 20.
        return ray.GetPoint(-ray.origin.y / ray.direction.y);
    }

    void Down(const Finger& finger)
    {
        const Camera* camera = Camera::Main(engine());
        // One finger carries at a time; a second one that goes down is ignored. Presses that began
        // over the GUI are left to the buttons.
        if (held_ || finger.StartedOverGui || !camera) return;
        // Reach is measured on screen, from a point one unit above the bottle's origin.
        // ScriptFrame presses at this same point.
        const glm::vec3 middle = camera->WorldToScreenPoint(transform().Position() + glm::vec3(0, 1, 0));
        const float reach = grabPixels * TouchInput::Of(engine()).ScalingFactor();
        if (middle.z <= 0.0f || glm::distance(glm::vec2(middle), finger.ScreenPosition) > reach) return;
        const std::optional<glm::vec3> floor = Floor(finger);
        // Tested before held_ is set, so a carry cannot start without a valid offset_.
        if (!floor) return;
        held_ = true;
        finger_ = finger.Index;
        // From the touched floor point to the bottle. Adding it back in Move keeps the bottle from
        // jumping under the finger when the carry starts.
        offset_ = transform().Position() - *floor;
        if (PanGate* panGate = gate.Get()) panGate->SetCarrying(true);
    }

    void Move(const Finger& finger)
    {
        if (!held_ || finger.Index != finger_) return;
        const std::optional<glm::vec3> floor = Floor(finger);
        // A finger moved up past the horizon has no floor point. The bottle waits where it is,
        // still held, until the finger points at the floor again.
        if (!floor) return;
        const glm::vec3 to = *floor + offset_;
        // One unit inside the plaza's edge: 9 - 1 = 8 in each direction, with the height set to 0
        // below.
        const float edge = kPlazaHalf - 1.0f;
        transform().SetPosition({std::clamp(to.x, -edge, edge), 0.0f, std::clamp(to.z, -edge, edge)});
    }

    void Up(const Finger& finger)
    {
        if (held_ && finger.Index == finger_) Release();
    }

    void Release()
    {
        // Reached from both Up and OnDisabled, so a call without a carry must do nothing.
        if (!held_) return;
        held_ = false;
        if (PanGate* panGate = gate.Get()) panGate->SetCarrying(false);
    }

    bool held_ = false;
    int finger_ = 0;
    glm::vec3 offset_{0.0f};
};

// Turns the pinch zoom on once the start's widening is done: the zoom takes the field of
// view of its first frame as its widest, which must be the fitted one.
class ZoomAfterFit : public Component {
public:
    Handle<VirtualCamera> camera;
    Handle<Behaviour_ZoomPinch> zoom;

protected:
    void OnFrame() override
    {
        const VirtualCamera* shot = camera.Get();
        if (!shot) return;
        const float now = shot->lens.fieldOfView;
        // The widening adds a degree a frame from the first frame; a frame without one ends it.
        if (++frames_ > 2 && now == last_) {
            // Build leaves the zoom disabled for this moment. Having turned it on, this component
            // disables itself, so later changes of the field of view by pinching are not examined.
            if (auto* pinchZoom = zoom.Get()) pinchZoom->SetEnabled(true);
            SetEnabled(false);
        }
        last_ = now;
    }

private:
    // Counted so that the comparison starts on the third frame; two equal readings before the
    // widening has shown itself do not end the wait.
    int frames_ = 0;
    float last_ = -1.0f;
};

// Keeps the strongest slosh seen, for the summary.
class WobbleMeter : public Component {
public:
    Handle<Behaviour_ControlLiquidShaderWobble> wobble;
    // Shared with the demo object, so Summary() can read the peak even when the bottle is gone.
    std::shared_ptr<float> strongest;

protected:
    void OnFrame() override
    {
        // The slosh swings to both sides, so absolute values are compared: after a peak of 0.2, a
        // reading of -0.3 raises it to 0.3. The peak never falls.
        if (const auto* liquid = wobble.Get(); liquid && strongest)
            *strongest = std::max({*strongest, std::abs(liquid->wobbleAmountX()), std::abs(liquid->wobbleAmountZ())});
    }
};

// Returns the control so that the caller can add its click listener, and fills `place` with the
// button's rectangle, which Tap later uses to press it.
Button& RoundButton(Engine& engine, Object& screen, const std::string& name, glm::vec2 position, Handle<RectTransform>& place)
{
    Object& button = Element(engine, name + " Button", screen, {0.5f, 0.0f}, {300.0f, 130.0f}, position);
    auto& face = button.AddComponent<Image>();
    face.color = kButton;
    auto& control = button.AddComponent<Button>();
    control.SetTargetGraphic(&face);
    Object& label = Element(engine, name + " Label", button, {0.5f, 0.5f}, {290.0f, 120.0f}, {});
    // The label lies over the button's face, which is the target graphic, so it must not catch the
    // press itself.
    AddText(label, 48, kPaper, name).raycastTarget = false;
    place = *button.GetComponent<RectTransform>();
    return control;
}

}  // namespace

Color CameraEffectsDemo::Background() const { return kBackground; }

void CameraEffectsDemo::Build(Engine& engine)
{
    Engine::BuildScope build(engine);
    // Kept for Summary(), which is given no engine but has to search for the ghosts.
    engine_ = &engine;

    // The real camera films through the plaza's virtual camera.
    Object& eye = engine.CreateObject("Main Camera");
    eye.SetTag(std::string(Camera::kMainCameraTag));
    eye.AddComponent<Camera>();
    eye.AddComponent<CameraBrain>();
    camera_ = eye;

    Object& rig = engine.CreateObject("Plaza Camera");
    rig.transform().SetPosition(kCameraStart);
    if (auto facing = LookRotation(kLookAt - kCameraStart)) rig.transform().SetRotation(*facing);
    auto& shot = rig.AddComponent<VirtualCamera>();
    shot.lens.fieldOfView = 34.0f;
    virtualCamera_ = shot;
    auto& noise = rig.AddComponent<VirtualCameraNoise>();
    noise.amplitudeGain = 0.0f;  // still until shaken
    noise.frequencyGain = 2.5f;
    auto& shake = rig.AddComponent<Behaviour_CameraShake>();
    shake._virtualCamera = shot;
    shake._shakeTime = 0.6f;
    shake._shakeAmount = 12.0f;
    shake_ = shake;
    auto& pinch = rig.AddComponent<Behaviour_PinchInput>();
    auto& zoom = rig.AddComponent<Behaviour_ZoomPinch>();
    zoom._vCamera = shot;
    zoom._clampInput = pinch;
    zoom._reversedDirection = true;  // fingers apart bring the plaza closer
    zoom._sensibilityInput = 6.0f;
    zoom._minFov = 14.0f;
    // Off until ZoomAfterFit sees that the fit has finished.
    zoom.SetEnabled(false);
    auto& waitForFit = rig.AddComponent<ZoomAfterFit>();
    waitForFit.camera = shot;
    waitForFit.zoom = zoom;
    auto& pan = rig.AddComponent<Behaviour_PanCameraMove>();
    pan.cameraTransform = rig;
    pan.movementSpeed = 0.5f;
    // Both screen axes map onto the floor plane, x to x and y to z, with no part in height.
    // Summary() likewise reports the pan in x and z.
    pan.FromScreenXTo = {1.0f, 0.0f, 0.0f};
    pan.FromScreenYTo = {0.0f, 0.0f, 1.0f};
    pan.positiveMovementLimit = {6.0f, 0.0f, 7.0f};
    pan.negativeMovementLimit = {6.0f, 0.0f, 3.0f};

    // The plaza, and the exhibits under one object the camera widens to hold.
    Part(engine, "Plaza", nullptr, PrimitiveType::Box, {0, -0.25f, 0}, {kPlazaHalf * 2, 0.5f, kPlazaHalf * 2},
         {0.78f, 0.76f, 0.70f, 1})
        .sortingOrder = -1;
    Object& exhibits = engine.CreateObject("Exhibits");
    exhibits.AddComponent<Behaviour_FitChildsIntoCamera>()._vCam = shot;
    FaceExhibit face = BuildFace(engine, {-1.3f, 0, 4.0f});
    Exhibit crates = BuildCrates(engine, {0.0f, 0, 8.0f});
    BottleExhibit bottle = BuildBottle(engine, {-1.4f, 0, -0.8f});
    WalkerExhibit walker = BuildWalker(engine, {1.2f, 0, 1.0f});
    face_ = *face.director;
    bottle_ = *bottle.root;
    wobble_ = *bottle.wobble;
    walker.trail->StartTrail();
    auto& gate = rig.AddComponent<PanGate>();
    gate.pan = pan;
    bottle.root->AddComponent<BottleDrag>().gate = gate;
    bottle.root->AddComponent<WobbleMeter>().wobble = *bottle.wobble;
    bottle.root->GetComponent<WobbleMeter>()->strongest = strongestWobble_;

    Object& screen = engine.CreateObject("Screen");
    auto& canvas = screen.AddComponent<Canvas>();
    canvas.referenceResolution = {1080.0f, 1920.0f};
    screen.AddComponent<RectTransform>().Stretch();

    // The exhibits have different types, but each is reached here through its Exhibit part, so one
    // loop can parent and tag all four. The pointers refer to locals of Build and are not kept.
    const std::pair<Exhibit*, const char*> tags[] = {
        {&face, "Expressions"}, {&crates, "Colour cycles"}, {&bottle, "Bottle"}, {&walker, "Ghost trail"}};
    for (const auto& [exhibit, name] : tags) {
        exhibit->root->SetParent(&exhibits);
        Object& plate = engine.CreateObject("Name Plate", exhibit->tag);
        plate.transform().SetLocalScale({kTagWidth, kTagHeight, 1.0f});
        auto& look = plate.AddComponent<MeshRenderer>();
        look.mesh = PrimitiveType::Quad;
        look.material.color = kPaper;
        look.sortingOrder = 2;
        exhibit->tag->AddComponent<Behaviour_Billboard>();
        // The label belongs to the screen, not to the plate. The size, position and font size
        // given here are starting values that TagLabel replaces whenever the plate is in front of
        // the camera.
        Object& label = Element(engine, std::string("Tag ") + name, screen, {0.0f, 0.0f}, {420.0f, 80.0f}, {});
        AddText(label, 32, kInk, name).raycastTarget = false;
        label.AddComponent<TagLabel>().plate = plate;
    }

    Object& title = Element(engine, "Title", screen, {0.5f, 1.0f}, {1040.0f, 190.0f}, {0.0f, -130.0f});
    Text& heading = AddText(title, 36, kInk,
            "Drag to pan, or carry the bottle.\nPinch to zoom: mouse wheel, or Ctrl + drag.");
    heading.wrap = true;
    heading.raycastTarget = false;  // the wheel pinches over it
    // The listener captures a handle and the shared counter instead of the demo object. If the
    // shaker is gone, a click does nothing and is not counted.
    RoundButton(engine, screen, "Shake", {-170.0f, 120.0f}, shakeButton_)
        .onClick.AddListener([shaker = shake_, count = shakes_] {
            if (Behaviour_CameraShake* camera = shaker.Get()) {
                camera->Shake();
                ++*count;
            }
        });
    RoundButton(engine, screen, "Face", {170.0f, 120.0f}, faceButton_).onClick.AddListener([director = face_] {
        if (FaceDirector* faces = director.Get()) faces->Next();
    });

    // Where the mouse presses, for a player watching over a shoulder.
    Object& marker = Element(engine, "Pointer", screen, {0.0f, 0.0f}, {60.0f, 60.0f}, {});
    auto& dot = marker.AddComponent<Image>();
    dot.sprite = "disc";
    dot.color = {1.0f, 1.0f, 1.0f, 0.6f};
    // The marker sits where the mouse presses, so as a raycast target it could cover the buttons
    // beneath it.
    dot.raycastTarget = false;
    dot.SetEnabled(false);
    marker.AddComponent<View_EditorImageFollowInput>();
}

nlohmann::json CameraEffectsDemo::Summary() const
{
    nlohmann::json summary;
    // Without a camera the field of view and position read as zeros, while the pan, expression and
    // bottle entries are left out when their objects are gone.
    const Object* eye = camera_.Get();
    const Camera* lens = eye ? eye->GetComponent<Camera>() : nullptr;
    summary["fieldOfView"] = lens ? lens->fieldOfView : 0.0f;
    const glm::vec3 at = eye ? eye->transform().Position() : glm::vec3(0.0f);
    summary["cameraPosition"] = {at.x, at.y, at.z};
    if (const VirtualCamera* shot = virtualCamera_.Get()) {
        const glm::vec3 rig = shot->transform().Position();
        // Taken from the rig, not from the filming camera: a rig at (1.5, 14, -9) gives 1.5 and -9
        // + 11 = 2.
        summary["panned"] = {rig.x - kCameraStart.x, rig.z - kCameraStart.z};
    }
    summary["shakes"] = *shakes_;
    if (const FaceDirector* face = face_.Get()) summary["expression"] = face->Expression();
    if (const Object* bottle = bottle_.Get()) {
        const glm::vec3 where = bottle->transform().Position();
        summary["bottle"] = {where.x, where.z};
    }
    summary["strongestWobble"] = *strongestWobble_;
    // A ghost is recognised as a renderer on a parentless object named Walker. The walker
    // exhibit's root was put under Exhibits in Build, so it and what hangs below it have a parent
    // and are not counted.
    int ghosts = 0;
    if (engine_)
        for (const MeshRenderer* look : engine_->FindComponentsOfType<MeshRenderer>())
            ghosts += look->object().Name() == "Walker" && !look->object().Parent() ? 1 : 0;
    summary["ghosts"] = ghosts;
    return summary;
}

void CameraEffectsDemo::Tap(Engine& engine, const Handle<RectTransform>& button) const
{
    const RectTransform* place = button.Get();
    if (!place) return;
    // Press and release happen in one call, at the centre of the button's present rectangle.
    // Finger 0 also makes the script's drags, so a tap belongs between them: moves 33 and 45
    // follow the lifts at 31 and 43.
    TouchInput& touch = TouchInput::Of(engine);
    touch.InjectDown(0, place->ScreenRect().Center());
    touch.InjectUp(0, place->ScreenRect().Center());
}

void CameraEffectsDemo::ScriptFrame(Engine& engine, int frame, int cadence)
{
    // The cadence is the number of frames per move and must not be 0.
    if (frame % cadence != 0) return;
    // With a cadence of 3, frame 180 is step 60: move 10 of round 1, where a closing pinch begins.
    const int move = (frame / cadence) % kMovesPerRound;
    const int round = frame / cadence / kMovesPerRound;
    TouchInput& touch = TouchInput::Of(engine);
    const glm::vec2 size = Screen::Of(engine).Size();
    const glm::vec2 middle = size * 0.5f;
    const float unit = size.x / 1080.0f;  // the script's distances at the reference width

    // A pinch about the middle: apart in even rounds (closer), together in odd ones.
    if (move >= 10 && move <= 19) {
        const float step = static_cast<float>(move - 10);
        // An even round opens from 200 at move 10 to 200 + 40 * 9 = 560 at move 19, and an odd
        // round closes from 560 back to 200, so the zoom is led both ways in turn.
        const float spread = (round % 2 == 0 ? 200.0f + 40.0f * step : 560.0f - 40.0f * step) * unit;
        const glm::vec2 a = middle - glm::vec2(spread * 0.5f, 0.0f);
        const glm::vec2 b = middle + glm::vec2(spread * 0.5f, 0.0f);
        // Fingers go down at move 10, move eight times and lift at 19. Both must be up before move
        // 22, where finger 0 goes down again for the pan.
        if (move == 10) {
            touch.InjectDown(0, a);
            touch.InjectDown(1, b);
        } else if (move == 19) {
            touch.InjectUp(0, a);
            touch.InjectUp(1, b);
        } else {
            touch.InjectMove(0, a);
            touch.InjectMove(1, b);
        }
    }
    // One finger across the plaza: the camera goes the other way.
    if (move >= 22 && move <= 31) {
        const glm::vec2 from = middle + glm::vec2(-150.0f, -300.0f) * unit;
        // The start plus one step per move: by the lift at move 31 the finger has gone nine steps,
        // 360 in x and 225 in y at the reference width.
        const glm::vec2 at = from + glm::vec2(40.0f, 25.0f) * unit * static_cast<float>(move - 22);
        if (move == 22) touch.InjectDown(0, at);
        else if (move == 31) touch.InjectUp(0, at);
        else touch.InjectMove(0, at);
    }
    if (move == 33) Tap(engine, shakeButton_);
    // The bottle, picked up where it stands and carried to the right.
    if (move >= 35 && move <= 43) {
        if (move == 35) {
            const Camera* camera = Camera::Main(engine);
            const Object* bottle = bottle_.Get();
            if (!camera || !bottle) return;
            // The point that BottleDrag::Down measures from, so the press falls within its reach.
            // It is stored because the bottle moves during the carry, while moves 36 to 43 are
            // counted from where the finger went down.
            grabbed_ = glm::vec2(camera->WorldToScreenPoint(bottle->transform().Position() + glm::vec3(0, 1, 0)));
            touch.InjectDown(0, grabbed_);
            return;
        }
        // By the lift at move 43 the finger is 45 * 8 = 360 reference pixels to the right of the
        // press.
        const glm::vec2 at = grabbed_ + glm::vec2(45.0f, 0.0f) * unit * static_cast<float>(move - 35);
        if (move == 43) touch.InjectUp(0, at);
        else touch.InjectMove(0, at);
    }
    if (move == 45) Tap(engine, faceButton_);
}

}  // namespace Zorvikon::Demos
