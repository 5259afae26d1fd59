// The upgrade chain: the saved index, each step and its announcements, the refused step past
// the end, the single instance; the looks that follow the store's used items; the id check.
#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "game/id_check.h"
#include "game/upgrade_order.h"
#include "game/upgrade_visual_controller.h"
#include "store/manager_store.h"
#include "tests/game/test_support.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using Glowpost::Behaviour_GLP_UpgradeVisualController;
using Glowpost::IdCheck;
using Glowpost::Manager_GLP_UpgradeOrder;
using Glowpost::UpgradeVisual;

// The shared variable and both channels belong to the fixture, not to the chain, so a test can
// read or listen to them without asking the component.
class UpgradeOrderTest : public EngineTest {
protected:
    // Makes a chain of five items, look_0 to look_4, so the valid indexes are 0 to 4. The fields
    // are filled inside the build scope, before the component starts. The index is loaded by the
    // time this returns, without a frame, so a test must put its saved index into the settings
    // first.
    Manager_GLP_UpgradeOrder& Build()
    {
        Engine::BuildScope scope(engine());
        auto& order = engine().CreateObject("Upgrade Order").AddComponent<Manager_GLP_UpgradeOrder>();
        for (int i = 0; i < 5; ++i) order._upgrades.push_back(MakeItem("look_" + std::to_string(i)));
        order._currentUpgradeIndex = index;
        order.onUpgrade = upgraded;
        order.onUpgradeId = upgradedId;
        return order;
    }

    std::shared_ptr<IntVariable> index = std::make_shared<IntVariable>(0);
    std::shared_ptr<IntChannel> upgraded = std::make_shared<IntChannel>("upgrade index");
    std::shared_ptr<TextChannel> upgradedId = std::make_shared<TextChannel>("upgrade id");
};

TEST_F(UpgradeOrderTest, AFirstLaunchSavesIndexZeroAndStartsAtTheFirstUpgrade)
{
    index->SetValue(0);
    Manager_GLP_UpgradeOrder& order = Build();
    // A stored zero and a missing key would read alike with a default of 0. The key check and the
    // default of -1 below tell them apart.
    EXPECT_TRUE(engine().settings().HasKey("UpgradeIndex"));
    EXPECT_EQ(engine().settings().GetInt("UpgradeIndex", -1), 0);
    EXPECT_EQ(order.GetCurrentUpgrade()->id, "look_0");
}

TEST_F(UpgradeOrderTest, TheSavedIndexReplacesTheAuthoredOne)
{
    // The variable is authored as 0, so the 3 seen below can only come from the settings.
    engine().settings().SetInt("UpgradeIndex", 3);
    Manager_GLP_UpgradeOrder& order = Build();
    EXPECT_EQ(index->Value(), 3);
    EXPECT_EQ(order.GetCurrentUpgrade()->id, "look_3");
}

TEST_F(UpgradeOrderTest, AStepSavesTheNewIndexBeforeAnnouncingIt)
{
    engine().settings().SetInt("UpgradeIndex", 2);
    Manager_GLP_UpgradeOrder& order = Build();
    // Listening starts after the load, and the lists below are compared whole. They must hold the
    // one step from 2 to 3 and nothing left over from loading index 2.
    Heard<int> variable(index->Changed());
    Heard<int> indices(*upgraded);
    Heard<std::string> ids(*upgradedId);
    // No step can save -1, so the check also fails if the announcement never comes.
    int savedWhenAnnounced = -1;
    // Reads the settings from inside the announcement, the one moment that shows the order. If the
    // index were saved after the raise, this would still read 2, while a read after Upgrade()
    // would see 3 either way.
    upgraded->Register(IntChannel::Callback([&] { savedWhenAnnounced = engine().settings().GetInt("UpgradeIndex"); }));

    order.Upgrade();

    EXPECT_EQ(variable.values, std::vector<int>{3});
    EXPECT_EQ(engine().settings().GetInt("UpgradeIndex"), 3);
    EXPECT_EQ(savedWhenAnnounced, 3);
    EXPECT_EQ(indices.values, std::vector<int>{3});
    EXPECT_EQ(ids.values, std::vector<std::string>{"look_3"});
}

TEST_F(UpgradeOrderTest, AStepPastTheLastUpgradeIsRefused)
{
    // Index 4 is the last of five. A step would lead to 5, so the variable, the saved value and
    // the channel must all stay as they were, with a warning as the only trace.
    engine().settings().SetInt("UpgradeIndex", 4);
    Manager_GLP_UpgradeOrder& order = Build();
    Heard<int> indices(*upgraded);
    order.Upgrade();
    EXPECT_EQ(index->Value(), 4);
    EXPECT_EQ(engine().settings().GetInt("UpgradeIndex"), 4);
    EXPECT_EQ(indices.raises, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No upgrade after index 4 in a chain of 5 upgrades; the upgrade is refused."));
    EXPECT_EQ(order.GetCurrentUpgrade()->id, "look_4");
}

TEST_F(UpgradeOrderTest, ASavedIndexOutsideTheChainIsBroughtToItsNearestEnd)
{
    struct Case {
        int saved;
        int loaded;
    };
    for (const Case& c : {Case{9, 4}, Case{1000000, 4}, Case{-5, 0}, Case{2, 2}}) {
        // Each case needs a fresh engine: with the previous order still alive, the new one would
        // be the duplicate and remove itself. The index variable belongs to the fixture and keeps
        // the last result, so the -5 case enters with 4 and must come out with 0.
        Restart();
        engine().settings().SetInt("UpgradeIndex", c.saved);
        Manager_GLP_UpgradeOrder& order = Build();
        EXPECT_EQ(index->Value(), c.loaded) << c.saved;
        EXPECT_EQ(order.GetCurrentUpgrade()->id, "look_" + std::to_string(c.loaded)) << c.saved;
        // Checks the warning in both directions: 9 becomes 4 and must be reported, while 2 stays 2
        // and must not be. The text holds the saved number, so a message from another case cannot
        // match.
        const bool clamped = c.saved != c.loaded;
        EXPECT_EQ(log.Contains(LogLevel::Warning, "The saved \"UpgradeIndex\" of " + std::to_string(c.saved) +
                                                      " is outside 0 to 4; " + std::to_string(c.loaded) + " is used."),
                  clamped)
            << c.saved;
    }
}

TEST_F(UpgradeOrderTest, ASecondUpgradeOrderRemovesItself)
{
    Manager_GLP_UpgradeOrder& first = Build();
    Frames(1);
    // Saves a value other than the 0 the first order loaded. Both orders share the index variable,
    // so it would turn to 2 if the duplicate loaded.
    engine().settings().SetInt("UpgradeIndex", 2);
    Manager_GLP_UpgradeOrder& second = Build();
    EXPECT_EQ(Manager_GLP_UpgradeOrder::instance.Get(engine()), &first);
    EXPECT_EQ(index->Value(), 0);  // the duplicate loaded nothing
    // The handle is taken while the duplicate still exists. The removal is complete after the next
    // frame, so the reference must not be used from then on; the handle can still be asked.
    Handle<Manager_GLP_UpgradeOrder> removed(second);
    Frames(1);
    EXPECT_FALSE(removed);
}

// A store with four items and a controller with looks for three of them: "hat" can be used but has
// nothing to show.
class UpgradeVisualTest : public EngineTest {
protected:
    UpgradeVisualTest()
    {
        auto section = std::make_shared<Store::Data_StoreSection>();
        section->_name = "Upgrades";
        section->id = "upgrades";
        for (const char* id : {"look_0", "look_1", "look_2", "hat"}) section->items.push_back(MakeItem(id, 1.0f));
        // Store, character and controller are made in one scope, so the sections, the channel and
        // the looks are all set before any of these components starts.
        Engine::BuildScope scope(engine());
        engine().CreateObject("Game Manager").AddComponent<GameManager>();
        engine().CreateObject("Store").AddComponent<Store::Manager_Store>().sections = {section};
        Object& character = engine().CreateObject("Character");
        looks = &character.AddComponent<Behaviour_GLP_UpgradeVisualController>();
        looks->OnVisualChange = visualChanged;
        // Two objects for look_1; look_2 is listed twice, the second entry on its own object.
        for (const char* name : {"look_0", "look_1 body", "look_1 phone", "look_2", "look_2 again"})
            objects.push_back(&engine().CreateObject(name, &character));
        looks->_upgradeVisuals = {UpgradeVisual("look_0", {objects[0]}), UpgradeVisual("look_1", {objects[1], objects[2]}),
                                  UpgradeVisual("look_2", {objects[3]}), UpgradeVisual("look_2", {objects[4]})};
    }

    // Goes through the store and never calls the controller, so a look changes only if the
    // controller follows the store's used items.
    void Use(const std::string& id)
    {
        Store::Manager_Store& store = *Store::Manager_Store::instance.Get(engine());
        store.UseItem(store.GetItem(id, false));
    }

    // One flag for each entry of objects, in the order they were made. {false, true, true, false,
    // false} means that just the two objects of look_1 are on.
    std::vector<bool> Shown() const
    {
        std::vector<bool> shown;
        for (const Object* object : objects) shown.push_back(object->ActiveSelf());
        return shown;
    }

    std::shared_ptr<VoidChannel> visualChanged = std::make_shared<VoidChannel>("visual changed");
    Behaviour_GLP_UpgradeVisualController* looks = nullptr;
    std::vector<Object*> objects;
};

TEST_F(UpgradeVisualTest, AUsedItemShowsExactlyItsLook)
{
    struct Case {
        const char* used;
        std::vector<bool> shown;
        int changes;
    };
    // The cases build on each other. "hat" follows look_2, so its row of false shows that the
    // earlier look was hidden, and the zero shows that hiding alone is not announced.
    for (const Case& c : {Case{"look_1", {false, true, true, false, false}, 1},
                          Case{"look_2", {false, false, false, true, false}, 1},  // only the first of two
                          Case{"hat", {false, false, false, false, false}, 0}}) {
        // Made anew for each case, so the count covers one use and not the sum.
        Heard<void> changes(*visualChanged);
        Use(c.used);
        EXPECT_EQ(Shown(), c.shown) << c.used;
        EXPECT_EQ(changes.raises, c.changes) << c.used;
    }
    ASSERT_NE(looks->currentVisual(), nullptr);
    EXPECT_EQ(looks->currentVisual()->id(), "look_2");  // an item without a look changes nothing here
}

TEST_F(UpgradeVisualTest, ADestroyedLookObjectIsPassedOver)
{
    engine().Destroy(*objects[2]);
    Frames(1);
    // Shown() reads through every pointer, so the destroyed object has to leave the list. The
    // later entries move up by one, which is why four flags are expected and the second is the
    // remaining look_1 object.
    objects.erase(objects.begin() + 2);
    Use("look_1");
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(UpgradeVisualTest, ADisabledControllerKeepsTheLook)
{
    Use("look_0");
    looks->SetEnabled(false);
    // The store still takes the use of look_1; only the disabled controller leaves it unanswered,
    // so look_0 stays on.
    Use("look_1");
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false, false}));
}

TEST(IdCheck, MatchesOneIdExactly)
{
    IdCheck check("look_3");
    // Called through the base type, as code that holds just a condition would do. The near misses
    // below rule out matching by prefix and ignoring case.
    const Condition<std::string>& condition = check;
    EXPECT_TRUE(condition.Call("look_3"));
    for (const char* other : {"look_30", "Look_3", "look_", ""}) EXPECT_FALSE(condition.Call(other)) << other;
}

}  // namespace
}  // namespace Zorvikon::Testing
