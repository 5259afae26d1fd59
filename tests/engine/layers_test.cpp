// Tags and layers on objects, layer masks, and the placement changes facilities sync by.
#include <utility>
#include <vector>

#include "engine/layer_mask.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using LayersTest = EngineTest;

// A plain value test that needs no engine. A default mask holds the layers 0 to 31, and a number
// outside that range is in no mask, not even the default one.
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
    // Out-of-range numbers are dropped when the mask is made; 32 does not wrap round to layer 0.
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
    // A refused layer leaves the earlier 31 in place, and each of the two attempts logs its own
    // warning.
    for (int bad : {32, -1}) {
        object.SetLayer(bad);
        EXPECT_EQ(object.Layer(), 31);
    }
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "layers run from 0 to 31"), 2u);
}

TEST_F(LayersTest, ObserversHearOfMovesReparentingAndLayersOnly)
{
    Object& parent = engine().CreateObject("parent");
    Object& child = engine().CreateObject("child");
    // Filled by the observer below, in the order the engine reports the changes.
    std::vector<std::pair<Object*, PlacementChange>> heard;
    const Engine::PlacementObserverId id =
        engine().AddPlacementObserver([&](Object& object, PlacementChange change) { heard.emplace_back(&object, change); });
    (void)child.transform().Position();
    child.SetName("renamed");
    child.SetTag("Block");
    EXPECT_TRUE(heard.empty()) << "reading, naming and tagging";

    // Clears the record, makes one change and checks the first report, leaving open whether others
    // follow. A failed assertion leaves this lambda but not the test, so the remaining changes are
    // still tried.
    const auto expect = [&](const char* what, auto change, Object& object, PlacementChange kind) {
        heard.clear();
        change();
        ASSERT_FALSE(heard.empty()) << what;
        EXPECT_EQ(heard.front().first, &object) << what;
        EXPECT_EQ(heard.front().second, kind) << what;
    };
    expect("local position", [&] { child.transform().SetLocalPosition({1, 2, 3}); }, child, PlacementChange::Moved);
    // The quaternion takes w first, so this is a half turn about the y axis.
    expect("world rotation", [&] { child.transform().SetRotation(glm::quat(0.0f, 0.0f, 1.0f, 0.0f)); }, child,
           PlacementChange::Moved);
    expect("scale", [&] { child.transform().SetLocalScale({2, 2, 2}); }, child, PlacementChange::Moved);
    expect("parent", [&] { child.SetParent(&parent, false); }, child, PlacementChange::Reparented);
    expect("layer", [&] { child.SetLayer(4); }, child, PlacementChange::Layer);
    // By now the child hangs below the parent, yet the first report names the object that was
    // moved itself.
    expect("the parent's move", [&] { parent.transform().SetPosition({5, 0, 0}); }, parent, PlacementChange::Moved);

    // The observer refers to a local of this test, while the engine belongs to the fixture and
    // outlives the test body, so the observer must go before the body ends.
    engine().RemovePlacementObserver(id);
    heard.clear();
    child.transform().SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace Zorvikon::Testing
