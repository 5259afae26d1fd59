// Palettes handed out at random without repeats, and given back.
#include "visuals/manager_color_changer.h"

#include <algorithm>
#include <set>

#include "tests/support/engine_fixture.h"
#include "visuals/color_data.h"

namespace Zorvikon::Testing {
namespace {

using ColorChanger::Manager_ColorChanger;

// Draws palettes from a manager and gives them back, watching positions move between its available
// and used lists. The fixture adds the manager first and fills its palettes afterwards, which
// works because the available list is built by the first draw. A draw takes a position out of that
// list and records it as used; giving it back reverses this. The palettes must therefore be in
// place before anything is drawn.
class ManagerColorChangerTest : public EngineTest {
protected:
    Manager_ColorChanger& manager = engine().CreateObject("colours").AddComponent<Manager_ColorChanger>();

    ManagerColorChangerTest()
    {
        // The palettes are all empty, but each is its own object, so sets of pointers can tell
        // them apart.
        for (int i = 0; i < 3; ++i) manager._colorsData.push_back(std::make_shared<Data_ColorData>());
    }
};

TEST_F(ManagerColorChangerTest, EveryPaletteIsHandedOutOnceThenNoneWithAWarning)
{
    EXPECT_EQ(Manager_ColorChanger::instance.Get(engine()), &manager);
    EXPECT_FALSE(manager.availableColorIds().has_value());  // filled by the first draw
    std::set<std::shared_ptr<Data_ColorData>> drawn;
    for (int i = 0; i < 3; ++i) drawn.insert(manager.GetRandomColorData());
    // A set drops duplicates, so it equals the full list only if three draws gave three different
    // palettes.
    EXPECT_EQ(drawn, (std::set<std::shared_ptr<Data_ColorData>>(manager.colorsData().begin(), manager.colorsData().end())));
    EXPECT_TRUE(manager.availableColorIds()->empty());
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "No Colors Available!!!"));

    // Both ways of drawing fail in their own form, a null palette or position -1, and each logs
    // the warning, which makes two.
    EXPECT_EQ(manager.GetRandomColorData(), nullptr);
    EXPECT_EQ(manager.GetRandomColorDataID(), -1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "No Colors Available!!!"), 2u);
}

TEST_F(ManagerColorChangerTest, AGivenBackPositionIsOfferedAgainLastInLine)
{
    manager.OpenID(1);  // before the first draw: nothing was handed out
    const int first = manager.GetRandomColorDataID();
    ASSERT_GE(first, 0);
    // A copy, to compare with the manager's list after the calls below.
    std::vector<int> rest = *manager.availableColorIds();
    // Three positions less the one drawn: the early OpenID(1) did not add a second 1 to the list.
    EXPECT_EQ(rest.size(), 2u);

    // This position is still on offer; adding it again would let two callers draw the same
    // palette.
    manager.OpenID(rest.front());  // never handed out: nothing changes
    EXPECT_EQ(*manager.availableColorIds(), rest);
    EXPECT_EQ(manager.usedColorIds(), std::vector<int>{first});

    manager.OpenID(first);
    // The position goes to the back of the list, behind those not yet drawn.
    rest.push_back(first);
    EXPECT_EQ(*manager.availableColorIds(), rest);
    EXPECT_TRUE(manager.usedColorIds().empty());
}

TEST_F(ManagerColorChangerTest, AGivenBackPaletteIsOfferedAgain)
{
    std::shared_ptr<Data_ColorData> first = manager.GetRandomColorData();
    // As empty as the manager's own palettes, yet not accepted: palettes are recognised by
    // identity, not by content.
    manager.OpenColorData(std::make_shared<Data_ColorData>());  // not one of ours
    manager.OpenColorData(nullptr);
    EXPECT_EQ(manager.usedColorIds().size(), 1u);
    manager.OpenColorData(first);
    EXPECT_TRUE(manager.usedColorIds().empty());
    EXPECT_EQ(manager.availableColorIds()->size(), 3u);
}

TEST_F(ManagerColorChangerTest, DrawsFollowTheEnginesSeed)
{
    // Ten palettes: one order among 3.6 million.
    const auto drawAll = [](Manager_ColorChanger& colours) {
        // Ten null palettes are enough because only positions are compared. The list is replaced
        // before the first draw, which then fills in ten positions instead of three.
        colours._colorsData = std::vector<std::shared_ptr<Data_ColorData>>(10);
        std::vector<int> order;
        for (int i = 0; i < 10; ++i) order.push_back(colours.GetRandomColorDataID());
        return order;
    };
    const std::vector<int> firstRun = drawAll(manager);
    Restart();
    // After the restart a new manager is made in the engine now running; the fixture's reference
    // is not used again.
    EXPECT_EQ(drawAll(engine().CreateObject("colours").AddComponent<Manager_ColorChanger>()), firstRun);
}

TEST_F(ManagerColorChangerTest, ALaterManagerTakesOver)
{
    auto& later = engine().CreateObject("more colours").AddComponent<Manager_ColorChanger>();
    // The fixture's manager was registered first, so the lookup has to answer with the newest one
    // in this engine.
    EXPECT_EQ(Manager_ColorChanger::instance.Get(engine()), &later);
}

}  // namespace
}  // namespace Zorvikon::Testing
