// Spawners: the simple spawner's interval and live limit (full at the limit), a destroyed
// object freeing its place, a spawner gone before its objects; the chair-dance spawner's
// distinct points and the origin past the last.
#include <set>
#include <utility>

#include "blocks/behaviour_chair_dance_spawner.h"
#include "blocks/behaviour_simple_spawner.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using SimpleSpawnerTest = EngineTest;

TEST_F(SimpleSpawnerTest, KeepsUpToItsLimitAliveOneIntervalApart)
{
    Object& door = engine().CreateObject("Door");
    door.transform().SetPosition({3, 0, 4});
    auto& spawner = door.AddComponent<Behaviour_SimpleSpawner>();
    spawner._template = ObjectTemplate("Customer", [](Object&) {});
    spawner.SetSpawnLimit(2);
    spawner.SetSpawnInterval(1.0f);
    int spawned = 0;
    int unspawned = 0;
    spawner.OnSpawnObject.AddAuthored([&](Object& object) {
        ++spawned;
        EXPECT_EQ(object.transform().Position(), glm::vec3(3, 0, 4));
        EXPECT_EQ(object.Parent(), nullptr);
    });
    spawner.OnUnspawn.AddAuthored([&] { ++unspawned; });

    Frames(55);
    EXPECT_EQ(spawner.spawnedAmount(), 0);
    Frames(10);
    EXPECT_EQ(spawner.spawnedAmount(), 1);
    Frames(60);
    EXPECT_EQ(spawner.spawnedAmount(), 2);
    Frames(180);
    EXPECT_EQ(spawner.spawnedAmount(), 2) << "full at the limit";
    EXPECT_EQ(spawned, 2);

    engine().Destroy(*spawner.spawnedObjects().front().Get());
    Frames(1);
    EXPECT_EQ(unspawned, 1);
    EXPECT_EQ(spawner.spawnedAmount(), 1);
    Frames(61);
    EXPECT_EQ(spawner.spawnedAmount(), 2) << "the next spawn takes its place";

    spawner.SetEnabled(false);
    engine().Destroy(*spawner.spawnedObjects().front().Get());
    Frames(130);
    EXPECT_EQ(spawner.spawnedAmount(), 1) << "no spawning while disabled";

    // Gone before what it spawned: destroying those later reaches nothing.
    Object* left = spawner.spawnedObjects().front().Get();
    engine().Destroy(door);
    Frames(1);
    engine().Destroy(*left);
    Frames(1);
}

TEST_F(SimpleSpawnerTest, AnIntervalThatIsNotAPositiveNumberSpawnsNothing)
{
    auto& spawner = engine().CreateObject("Door").AddComponent<Behaviour_SimpleSpawner>();
    spawner.SetSpawnInterval(0.0f);
    spawner.SetEnabled(false);
    spawner.SetEnabled(true);
    Frames(10);
    EXPECT_EQ(spawner.spawnedAmount(), 0);
    EXPECT_GE(log.CountContaining(LogLevel::Warning, "not a positive number"), 1u);
}

class ChairDanceTest : public EngineTest {
protected:
    Behaviour_ChairDanceSpawner& Spawner(int points, std::vector<int> times)
    {
        auto& spawner = engine().CreateObject("Chairs").AddComponent<Behaviour_ChairDanceSpawner>();
        for (int i = 0; i < points; ++i) {
            Object& point = engine().CreateObject("Chair");
            point.transform().SetPosition({static_cast<float>(i + 1), 0, 0});
            spawner._spawnPoints.emplace_back(point);
        }
        for (std::size_t i = 0; i < times.size(); ++i) {
            Object& parent = engine().CreateObject("Group " + std::to_string(i));
            parents.push_back(&parent);
            SpawnableTemplate spawnable;
            spawnable._template = ObjectTemplate("Guest", [](Object&) {});
            spawnable._spawnTimes = times[i];
            spawnable._parent = parent;
            spawner._spawnableTemplates.push_back(spawnable);
        }
        return spawner;
    }
    std::vector<Object*> parents;
};

TEST_F(ChairDanceTest, EachPointIsUsedOnceAndTheRestStandAtTheOrigin)
{
    struct Case {
        int points;
        std::vector<int> times;
        std::vector<std::size_t> made;  // per template
        int atOrigin;
    };
    const std::vector<Case> cases = {
        {5, {2, -1}, {2, 3}, 0},
        {5, {6, -1}, {6, 0}, 1},
        {3, {-1, -1}, {3, 0}, 0},
        {2, {0, 4}, {0, 4}, 2},
    };
    for (const Case& test : cases) {
        parents.clear();
        Spawner(test.points, test.times);
        Frames(1);
        std::set<float> used;
        int atOrigin = 0;
        for (std::size_t i = 0; i < test.times.size(); ++i) {
            EXPECT_EQ(parents[i]->Children().size(), test.made[i]) << test.points << " points, template " << i;
            for (const Object* guest : parents[i]->Children()) {
                const float x = guest->transform().Position().x;
                if (x == 0.0f)
                    ++atOrigin;
                else
                    EXPECT_TRUE(used.insert(x).second) << "point " << x << " used twice";
            }
        }
        EXPECT_EQ(atOrigin, test.atOrigin);
        for (Object* parent : parents) engine().Destroy(*parent);
        Frames(1);
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
