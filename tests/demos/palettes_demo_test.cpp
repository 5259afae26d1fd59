// The palettes demo: every shape holds a palette of its own, shared with its indicator;
// indicators show for the shapes out of view; a tap deals the palettes anew.
#include <set>

#include <gtest/gtest.h>

#include "demos/demo_session.h"
#include "engine/input/touch_input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "tests/support/scratch_folder.h"
#include "visuals/color_data.h"
#include "visuals/view_color_changer.h"
#include "visuals/view_indicator_arrow.h"

namespace Zorvikon::Testing {
namespace {

// Opens the palettes demo, runs its first frame and checks how colour palettes are spread over the
// shapes. Palettes are compared by address, so two equal-looking ones still count as different.
// The tests read the shapes, their indicators and the session's summary, and the last one sends
// taps to bring about new deals.
class PalettesDemoTest : public ::testing::Test {
protected:
    ScratchFolder folder{"palettes-demo"};
    std::unique_ptr<Demos::DemoSession> session;

    PalettesDemoTest()
    {
        App::SessionConfig config;
        config.dataDir = folder.path();
        config.resourcesDir = ZORVIKON_TEST_RESOURCES_DIR;
        config.seed = 5;
        session = std::make_unique<Demos::DemoSession>(config, *Demos::FindDemo("palettes"));
        Screen::Of(session->engine()).SetSize(1080.0f, 1920.0f);
        session->Tick(1.0f / 60.0f);
    }
    // A set merges equal pointers, so the size tells how many different palettes are out: eight
    // shapes of which two share one would give 7. A shape without a palette adds a null entry.
    std::set<const Data_ColorData*> Dealt() const
    {
        std::set<const Data_ColorData*> dealt;
        for (const ColorChanger::View_ColorChanger* shape : session->engine().FindComponentsOfType<ColorChanger::View_ColorChanger>())
            dealt.insert(shape->colorData().get());
        return dealt;
    }
};

TEST_F(PalettesDemoTest, EveryShapeAndItsIndicatorShareAPaletteNoOtherShapeHolds)
{
    const auto shapes = session->engine().FindComponentsOfType<ColorChanger::View_ColorChanger>();
    ASSERT_EQ(shapes.size(), 8u);
    const std::set<const Data_ColorData*> dealt = Dealt();
    EXPECT_EQ(dealt.size(), 8u);
    // One missing palette would still count as a distinct entry, so the size of 8 alone does not
    // rule it out.
    EXPECT_EQ(dealt.count(nullptr), 0u);
    for (const ColorChanger::View_ColorChanger* shape : shapes) {
        const Color body = shape->object().GetComponent<MeshRenderer>()->material.color;
        // Entry 1 of the shape's list has to refer to the object with the indicator's Image; a
        // change in the order of that list breaks this line.
        const Color dot = shape->_objectsToChangeColor[1].objectReference()->GetComponent<Image>()->color;
        EXPECT_EQ(body, dot) << shape->Name();
        EXPECT_EQ(body, shape->colorData()->GetColorData("ui")->color());
    }
}

TEST_F(PalettesDemoTest, OnlyTheShapesOutOfViewAreShownByTheirIndicators)
{
    int showing = 0;
    for (const View_IndicatorArrow* arrow : session->engine().FindComponentsOfType<View_IndicatorArrow>()) {
        const bool ahead = arrow->TargetTransform()->object().Name() == "Shape 0";  // the camera starts facing it
        // Showing and hiding is read from the Image's own enabled flag, and the arrow component is
        // found either way.
        EXPECT_EQ(arrow->GetComponent<Image>()->Enabled(), !ahead) << arrow->Name();
        showing += arrow->GetComponent<Image>()->Enabled() ? 1 : 0;
    }
    // Eight shapes less the one in view. This also fails if the search finds no arrows, when the
    // loop above would check nothing.
    EXPECT_EQ(showing, 7);
    EXPECT_EQ(session->Summary()["indicatorsShowing"], 7);
}

// A new deal may happen to repeat the old one, so up to three taps are tried and the first
// difference ends the loop.
TEST_F(PalettesDemoTest, ATapDealsThePalettesAnew)
{
    std::vector<const Data_ColorData*> before;
    // This list stays as it was at the start, so later deals are compared with the first one. The
    // comparison by index needs the search to return the shapes in the same order each time.
    for (const auto* shape : session->engine().FindComponentsOfType<ColorChanger::View_ColorChanger>())
        before.push_back(shape->colorData().get());
    bool changed = false;
    for (int tap = 0; tap < 3 && !changed; ++tap) {
        TouchInput::Of(session->engine()).InjectDown(0, Screen::Of(session->engine()).Size() * 0.5f);
        TouchInput::Of(session->engine()).InjectUp(0, Screen::Of(session->engine()).Size() * 0.5f);
        session->Tick(1.0f / 60.0f);
        const auto shapes = session->engine().FindComponentsOfType<ColorChanger::View_ColorChanger>();
        for (std::size_t i = 0; i < shapes.size(); ++i) changed = changed || shapes[i]->colorData().get() != before[i];
        // A fresh deal must still leave no palette shared between two shapes.
        EXPECT_EQ(Dealt().size(), 8u);
    }
    EXPECT_TRUE(changed);
    // One tap can be enough to end the loop, so reaching 2 then means that the opening deal is
    // counted as well.
    EXPECT_GE(session->Summary()["deals"].get<int>(), 2);
}

}  // namespace
}  // namespace Zorvikon::Testing
