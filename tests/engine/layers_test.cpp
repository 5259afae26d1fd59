// Tags and layers on objects, layer masks, and the placement version facilities sync by.
#include "engine/layer_mask.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using LayersTest = EngineTest;

TEST(LayerMask, ContainsExactlyTheLayersItWasMadeOf)
{
    struct Case {
        LayerMask mask;
        int layer;
        bool contained;
    };
    const Case cases[] = {
        {LayerMask{}, 0, true},          {LayerMask{}, 31, true},
        {LayerMask::Of({3, 8}), 3, true}, {LayerMask::Of({3, 8}), 8, true},
        {LayerMask::Of({3, 8}), 4, false}, {LayerMask::Of({31}), 31, true},
        {LayerMask::Of({32, -1}), 0, false}, {LayerMask::Nothing(), 5, false},
        {LayerMask{}, 32, false},        {LayerMask{}, -1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.mask.Contains(c.layer), c.contained) << c.mask.value << " " << c.layer;
    EXPECT_EQ(LayerMask::Of({32, -1}), LayerMask::Nothing());
}

TEST_F(LayersTest, ObjectsStartUntaggedOnLayerZeroAndRefuseLayersBeyondThirtyOne)
{
    Object& object = engine().CreateObject("block");
    EXPECT_EQ(object.Tag(), "Untagged");
    EXPECT_EQ(object.Layer(), 0);
    object.SetTag("Player");
    EXPECT_TRUE(object.CompareTag("Player"));
    EXPECT_FALSE(object.CompareTag("player"));
    object.SetLayer(31);
    EXPECT_EQ(object.Layer(), 31);
    for (int bad : {32, -1}) {
        object.SetLayer(bad);
        EXPECT_EQ(object.Layer(), 31);
    }
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "layers run from 0 to 31"), 2u);
}

TEST_F(LayersTest, PlacementVersionRisesWithMovesReparentingAndLayersOnly)
{
    Object& parent = engine().CreateObject("parent");
    Object& child = engine().CreateObject("child");
    const auto unchanged = [&](const char* what) {
        const std::uint64_t before = engine().PlacementVersion();
        (void)child.transform().Position();
        child.SetName("renamed");
        child.SetTag("Block");
        EXPECT_EQ(engine().PlacementVersion(), before) << what;
    };
    const auto changes = [&](const char* what, auto change) {
        const std::uint64_t before = engine().PlacementVersion();
        change();
        EXPECT_GT(engine().PlacementVersion(), before) << what;
    };
    unchanged("reading and naming");
    changes("local position", [&] { child.transform().SetLocalPosition({1, 2, 3}); });
    changes("world rotation", [&] { child.transform().SetRotation(glm::quat(0.0f, 0.0f, 1.0f, 0.0f)); });
    changes("scale", [&] { child.transform().SetLocalScale({2, 2, 2}); });
    changes("parent", [&] { child.SetParent(&parent, false); });
    changes("layer", [&] { child.SetLayer(4); });
    changes("the parent's move", [&] { parent.transform().SetPosition({5, 0, 0}); });
}

}  // namespace
}  // namespace Zorvikon::Testing
