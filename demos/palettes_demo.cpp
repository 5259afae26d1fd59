// The ring of shapes, their palettes and indicators, and the turning camera.
#include "demos/palettes_demo.h"

#include <cmath>
#include <set>

#include <glm/gtc/quaternion.hpp>

#include "demos/demo_elements.h"
#include "engine/camera/camera.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "visuals/color_data.h"
#include "visuals/manager_color_changer.h"
#include "visuals/view_color_changer.h"
#include "visuals/view_indicator_arrow.h"

namespace Zorvikon::Demos {
namespace {

using ColorChanger::ColoObject;
using ColorChanger::Manager_ColorChanger;
using ColorChanger::View_ColorChanger;

// Builds a ring of shapes that each draw their colours from one shared manager of palettes, and
// reports how the draw came out. Build fills the manager first, then makes the camera, the screen
// and the shapes with their indicators, and last hooks the tap up to Deal, which returns the
// palettes and has the shapes draw again. The tap listener and Summary share the deal counter.
// ScriptFrame feeds in touches instead of calling Deal, so a scripted run takes the same path as a
// finger.
constexpr Color kBackground{0.10f, 0.11f, 0.17f, 1.0f};
constexpr Color kInk{0.93f, 0.95f, 1.0f, 1.0f};
constexpr int kShapes = 8;
constexpr float kRingRadius = 9.0f;
// A full turn takes 360 / 20 = 18 seconds.
constexpr float kDegreesPerSecond = 20.0f;
// Multiplied by the cadence in ScriptFrame: with a cadence of 4, a tap comes every 120 frames.
constexpr int kMovesPerDeal = 30;

// Ten hues, more than there are shapes, so a new deal can change every shape.
constexpr Color kHues[] = {{0.95f, 0.36f, 0.45f, 1}, {0.98f, 0.62f, 0.25f, 1}, {0.97f, 0.86f, 0.30f, 1},
                           {0.55f, 0.85f, 0.35f, 1}, {0.25f, 0.78f, 0.62f, 1}, {0.30f, 0.70f, 0.95f, 1},
                           {0.45f, 0.48f, 0.95f, 1}, {0.70f, 0.45f, 0.92f, 1}, {0.93f, 0.45f, 0.80f, 1},
                           {0.80f, 0.80f, 0.84f, 1}};

// Wraps one hue under two names, as a material for a model and as a plain colour for an image. The
// names must match those in Build's _objectsToChangeColor. Each call makes an object of its own,
// so Summary can tell palettes apart by address.
std::shared_ptr<Data_ColorData> Palette(Color hue)
{
    auto palette = std::make_shared<Data_ColorData>();
    Material material;
    material.color = hue;
    palette->colorDataList = {{"body", material}, {"ui", hue}};
    return palette;
}

// Turns its object about the vertical axis at a steady speed.
class Turntable : public Component {
public:
    float degreesPerSecond = kDegreesPerSecond;

protected:
    void OnFrame() override
    {
        // Scaled by the frame's time, so the speed does not depend on the frame rate: at 60 frames
        // a second a step is a third of a degree.
        const float step = glm::radians(degreesPerSecond * engine().time().DeltaTime());
        // Multiplied from the left, the step turns about the world's vertical axis and not the
        // object's own.
        transform().SetRotation(glm::angleAxis(step, glm::vec3(0.0f, 1.0f, 0.0f)) * transform().Rotation());
    }
};

// Gives every palette back, then lets each shape draw again.
void Deal(Manager_ColorChanger& palettes, const std::vector<Handle<View_ColorChanger>>& shapes)
{
    // Two passes are needed for a free draw. If each shape returned and drew in turn, the first
    // would choose among only three palettes, since the other seven shapes would still hold theirs
    // out of ten.
    for (const auto& shape : shapes)
        if (View_ColorChanger* view = shape.Get()) palettes.OpenColorData(view->colorData());
    for (const auto& shape : shapes)
        if (View_ColorChanger* view = shape.Get()) {
            // Set before ApplyColors, so that this call already sees the request for a random
            // palette.
            view->_getRandomColor = true;
            view->ApplyColors();
        }
}

}  // namespace

Color PalettesDemo::Background() const { return kBackground; }

void PalettesDemo::Build(Engine& engine)
{
    Engine::BuildScope build(engine);
    auto& palettes = engine.CreateObject("Palettes").AddComponent<Manager_ColorChanger>();
    // The manager has its palettes before any shape that draws from it is made.
    for (Color hue : kHues) palettes._colorsData.push_back(Palette(hue));
    palettes_ = palettes;

    Object& eye = engine.CreateObject("Camera");
    eye.SetTag(std::string(Camera::kMainCameraTag));
    eye.AddComponent<Camera>().fieldOfView = 50.0f;
    eye.AddComponent<Turntable>();
    camera_ = eye;

    Object& screen = engine.CreateObject("Screen");
    auto& canvas = screen.AddComponent<Canvas>();
    canvas.referenceResolution = {1080.0f, 1920.0f};
    screen.AddComponent<RectTransform>().Stretch();
    // A tap anywhere deals the palettes anew.
    Object& catcher = engine.CreateObject("Deal", &screen);
    catcher.AddComponent<RectTransform>().Stretch();
    Image& everywhere = catcher.AddComponent<Image>();
    // Invisible, but it gives the button a target as large as the screen.
    everywhere.color = Color::Clear();
    auto& deal = catcher.AddComponent<Button>();
    deal.SetTargetGraphic(&everywhere);
    Object& title = Element(engine, "Title", screen, {0.5f, 1.0f}, {1040.0f, 200.0f}, {0.0f, -150.0f});
    AddText(title, 36, kInk, "Each shape holds a palette no other holds.\nDots at the edge point to shapes out of view.").wrap = true;
    Object& hint = Element(engine, "Hint", screen, {0.5f, 0.0f}, {1000.0f, 80.0f}, {0.0f, 110.0f});
    AddText(hint, 38, Color{kInk.r, kInk.g, kInk.b, 0.7f}, "Tap to deal the palettes again");

    const PrimitiveType kinds[] = {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule};
    for (int i = 0; i < kShapes; ++i) {
        // Shape 0 stands straight ahead at (0, 0, 9), and each next one is 45 degrees further
        // round: shape 2 is at (9, 0, 0).
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / kShapes;
        Object& shape = engine.CreateObject("Shape " + std::to_string(i));
        shape.transform().SetPosition({std::sin(angle) * kRingRadius, 0.0f, std::cos(angle) * kRingRadius});
        shape.transform().SetLocalScale(glm::vec3(1.4f));
        // The kinds repeat in order, which gives three boxes, three spheres and two capsules.
        shape.AddComponent<MeshRenderer>().mesh = kinds[i % 3];

        Object& dot = Element(engine, "Indicator " + std::to_string(i), screen, {0.0f, 0.0f}, {70.0f, 70.0f}, {});
        auto& dotImage = dot.AddComponent<Image>();
        dotImage.sprite = "disc";
        // A dot must not take a tap that is meant for the full-screen button.
        dotImage.raycastTarget = false;
        auto& arrow = dot.AddComponent<View_IndicatorArrow>();
        arrow._borderSize = 60.0f;
        arrow.SetTarget(&shape.transform());
        indicators_.emplace_back(arrow);

        // One palette colours both the shape and its indicator.
        auto& colours = shape.AddComponent<View_ColorChanger>();
        // Build does not apply colours itself. This first draw is the one the counter's starting
        // value of 1 stands for.
        colours._getRandomColor = true;
        colours._objectsToChangeColor = {{"body", ColoObject::Type::model, &shape}, {"ui", ColoObject::Type::image, &dot}};
        shapes_.emplace_back(colours);
    }
    // Added after the loop, because the list of shapes is copied here and would be empty any
    // earlier. The listener holds handles and the shared counter, not the demo itself.
    deal.onClick.AddListener([palettes = palettes_, shapes = shapes_, deals = deals_] {
        if (Manager_ColorChanger* manager = palettes.Get()) {
            Deal(*manager, shapes);
            ++*deals;
        }
    });
}

nlohmann::json PalettesDemo::Summary() const
{
    // A set of addresses counts a palette held by two shapes once, so eight means that each shape
    // has its own.
    std::set<const Data_ColorData*> dealt;
    for (const auto& shape : shapes_)
        if (const View_ColorChanger* view = shape.Get(); view && view->colorData()) dealt.insert(view->colorData().get());
    int showing = 0;
    // The arrow and its image sit on the same object, and an enabled image counts as a showing
    // indicator.
    for (const auto& indicator : indicators_)
        if (const View_IndicatorArrow* arrow = indicator.Get())
            showing += arrow->GetComponent<Image>()->Enabled() ? 1 : 0;
    const Object* eye = camera_.Get();
    const float turn = eye ? glm::degrees(glm::eulerAngles(eye->transform().Rotation()).y) : 0.0f;
    return {{"palettes", dealt.size()}, {"indicatorsShowing", showing}, {"cameraTurn", turn}, {"deals", *deals_}};
}

void PalettesDemo::ScriptFrame(Engine& engine, int frame, int cadence)
{
    // Frame 0 is left out because it divides evenly by anything and would tap at once. The cadence
    // must not be zero.
    if (frame == 0 || frame % (cadence * kMovesPerDeal) != 0) return;
    const glm::vec2 middle = Screen::Of(engine).Size() * 0.5f;
    TouchInput& touch = TouchInput::Of(engine);
    // Down and up at one spot within a frame make a tap, and the middle of the screen lies on the
    // full-screen button.
    touch.InjectDown(0, middle);
    touch.InjectUp(0, middle);
}

}  // namespace Zorvikon::Demos
