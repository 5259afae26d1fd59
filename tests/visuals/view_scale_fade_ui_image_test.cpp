// A pulse copies a picture, grows and fades the copy, and removes it at the end.
#include "visuals/view_scale_fade_ui_image.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// The button carries the pulse, and its child, the icon, is the picture to copy. Copies become
// further children of the button, next to the icon, which is how the tests find them. The
// reference is a separate picture that only lends its colour, and a test has to assign it to the
// pulse itself.
class ScaleFadeTest : public EngineTest {
protected:
    Object& canvas = engine().CreateObject("canvas");
    Object& button = engine().CreateObject("button", &canvas);
    Object& icon = engine().CreateObject("icon", &button);
    Object& reference = engine().CreateObject("reference", &canvas);
    View_ScaleFadeUIImage& pulse = button.AddComponent<View_ScaleFadeUIImage>();

    ScaleFadeTest()
    {
        canvas.AddComponent<Canvas>();
        auto& rect = icon.AddComponent<RectTransform>();
        // Anchors and offset are away from the centre, so a copy that failed to take over the
        // placement would show up in the wrong spot.
        rect.Place({0.25f, 0.75f}, {120, 80}, {10, -5});
        auto& image = icon.AddComponent<Image>();
        image.sprite = "camera";
        image.color = Color::Red();
        reference.AddComponent<Image>().color = Color{0.2f, 0.4f, 0.6f, 0.8f};
        pulse._cloneTarget = icon;
        pulse._animationTime = 0.5f;
        pulse._targetScale = {3, 3, 3};
    }

    // Gives the copies in child order, oldest first. The pointers are plain, so they must not be
    // kept over frames in which a copy may end.
    std::vector<Object*> Copies() const
    {
        std::vector<Object*> copies;
        for (Object* child : button.Children())
            if (child != &icon) copies.push_back(child);
        return copies;
    }
};

TEST_F(ScaleFadeTest, EachPlayMakesACopyThatGrowsFadesAndGoes)
{
    pulse._imgColorReference = reference.GetComponent<Image>();
    pulse.Play();
    Frames(6, 0.05f);  // 0.25 s into the first pulse
    // The second pulse starts while the first still runs, and must neither replace nor restart it.
    pulse.Play();
    std::vector<Object*> copies = Copies();
    ASSERT_EQ(copies.size(), 2u);
    for (Object* copy : copies) {
        EXPECT_EQ(copy->Name(), "icon Pulse");
        const auto* rect = copy->GetComponent<RectTransform>();
        ASSERT_NE(rect, nullptr);
        // Over the original, grown about its centre.
        const Rect original = icon.GetComponent<RectTransform>()->ScreenRect();
        const Rect grown = rect->ScreenRect();
        EXPECT_NEAR(grown.Center().x, original.Center().x, 1e-3f);
        EXPECT_NEAR(grown.Center().y, original.Center().y, 1e-3f);
        // Both rectangles are in screen units, so the canvas scale cancels out: the copy is as
        // many times wider as its own scale says.
        EXPECT_NEAR(grown.width, original.width * copy->transform().LocalScale().x, 1e-3f);
        EXPECT_EQ(copy->GetComponent<Image>()->sprite, "camera");
        // A copy that caught pointer input would lie over the button and keep presses from it.
        EXPECT_FALSE(copy->GetComponent<Image>()->raycastTarget);
    }
    const Image& first = *copies[0]->GetComponent<Image>();
    EXPECT_GT(copies[0]->transform().LocalScale().x, 1.0f);
    EXPECT_LT(copies[0]->transform().LocalScale().x, 3.0f);
    // The red part stays exactly at the reference's value while the alpha falls from 0.8 towards
    // 0.
    EXPECT_EQ(first.color.r, 0.2f);  // the reference's colour, fading
    EXPECT_GT(first.color.a, 0.0f);
    EXPECT_LT(first.color.a, 0.8f);
    // No frame has run since the second Play, so this copy still has its full starting colour.
    EXPECT_EQ(copies[1]->GetComponent<Image>()->color, (Color{0.2f, 0.4f, 0.6f, 0.8f}));

    Frames(6, 0.05f);  // the first has ended
    EXPECT_EQ(Copies().size(), 1u);
    Frames(6, 0.05f);
    EXPECT_TRUE(Copies().empty());
    // The original must come out untouched, since the next pulse copies it again.
    EXPECT_EQ(icon.transform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(icon.GetComponent<Image>()->color, Color::Red());
}

// Watches the copy after the frame's tweens, up to the frame it goes in.
class Watcher : public Component {
public:
    // A handle and not a pointer, because the copy is destroyed while this is still watching; Get
    // then gives null and sampling stops.
    Handle<Object> copy;
    std::vector<Color> colors;
    std::vector<float> scales;

protected:
    void OnLateFrame() override
    {
        if (Object* watched = copy.Get()) {
            colors.push_back(watched->GetComponent<Image>()->color);
            scales.push_back(watched->transform().LocalScale().x);
        }
    }
};

TEST_F(ScaleFadeTest, WithoutAReferenceTheCopyKeepsTheOriginalsColourAndEndsFullyFaded)
{
    auto& watcher = engine().CreateObject("watcher").AddComponent<Watcher>();
    pulse.Play();
    // Play makes the copy at once, so it can be handed over before the first frame and no sample
    // is lost.
    watcher.copy = Copies().front();
    Frames(12, 0.05f);
    EXPECT_FALSE(watcher.copy.IsAlive());
    // A pulse of 0.5 s at 0.05 s a frame gives 10 samples, although 12 frames were run.
    ASSERT_EQ(watcher.colors.size(), 10u);  // 0.5 s of frames, the copy gone after the last
    EXPECT_EQ(watcher.colors.front().r, 1.0f);
    // The last sample has the exact end values, alpha 0 and scale 3, so the copy is not removed
    // before its animation is complete.
    EXPECT_EQ(watcher.colors.back(), (Color{1.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(watcher.scales.back(), 3.0f);
}

TEST_F(ScaleFadeTest, NothingToCopyIsAWarning)
{
    pulse._cloneTarget.Reset();
    pulse.Play();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"button\" has no picture to pulse."));
    EXPECT_TRUE(Copies().empty());
}

}  // namespace
}  // namespace Zorvikon::Testing
