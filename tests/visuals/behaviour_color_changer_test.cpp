// A random colour from the list on the first frame, the same for the same seed; nothing
// without colours or a renderer.
#include <set>
#include <tuple>

#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"
#include "visuals/behaviour_color_changer.h"

namespace Zorvikon::Testing {
namespace {

using ColorChangerTest = EngineTest;

TEST_F(ColorChangerTest, EachObjectTakesAColourOfTheList)
{
    const std::vector<Color> colors = {Color::Red(), Color::Green(), Color::Blue()};
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 30; ++i) {
        Object& crate = engine().CreateObject("Crate");
        renderers.push_back(&crate.AddComponent<MeshRenderer>());
        crate.AddComponent<Behaviour_ColorChanger>()._colors = colors;
    }
    Frames(1);
    std::set<std::tuple<float, float, float>> seen;
    for (const MeshRenderer* renderer : renderers) {
        const Color c = renderer->material.color;
        EXPECT_TRUE(c == colors[0] || c == colors[1] || c == colors[2]);
        seen.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(seen.size(), 3u);  // thirty draws of three see them all
}

TEST_F(ColorChangerTest, WithoutColoursOrARendererNothingChanges)
{
    Object& bare = engine().CreateObject("Bare");
    bare.AddComponent<Behaviour_ColorChanger>()._colors = {Color::Red()};
    Object& empty = engine().CreateObject("Empty");
    auto& renderer = empty.AddComponent<MeshRenderer>();
    empty.AddComponent<Behaviour_ColorChanger>();
    Frames(1);
    EXPECT_EQ(renderer.material.color, Color::White());
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "needs a renderer and colours"), 2u);
}

}  // namespace
}  // namespace Zorvikon::Testing
