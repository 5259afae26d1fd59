// The player among fake influencers: ranked by followers, rivals named and kept across runs,
// and growing while the game runs.
#include "game/rivals.h"

#include <set>

#include "engine/object.h"
#include "progression/data_name_list.h"
#include "progression/manager_ranking.h"
#include "tests/game/test_support.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using Glowpost::Behaviour_GLP_Rivals;

// Sets a player with 120 followers among three rivals starting at 40, 150 and 400, and reads the
// ranking back as name and score pairs. The constructor builds this once; tests about kept data
// restart over the kept settings file and build it again, so names and followers can only come
// back through that file.
class RivalsTest : public EngineTest {
protected:
    KeptSettings kept;
    // Lives in the fixture, so the same variable serves the player after each restart.
    std::shared_ptr<FloatVariable> followers = std::make_shared<FloatVariable>(120.0f);
    Behaviour_GLP_Rivals* rivals = nullptr;

    RivalsTest() { Start(); }

    // Builds on whichever engine is current, so it must follow every restart; it also points
    // rivals at the new component.
    void Start()
    {
        engine().CreateObject("Ranking").AddComponent<Manager_Ranking>();
        Object& player = engine().CreateObject("You");
        player.SetTag("Player");
        rivals = &engine().CreateObject("Rivals").AddComponent<Behaviour_GLP_Rivals>();
        rivals->_startingFollowers = {40, 150, 400};
        rivals->_growthPerSecond = 1.0f;
        // Each second a rival gains the flat growth plus this share of its own followers: 40
        // becomes 40 + 1 + 0.4 = 41.4.
        rivals->_growthShare = 0.01f;
        rivals->_updateInterval = 1.0f;
        rivals->_playerFollowers = followers;
        rivals->_player = player;
        auto names = std::make_shared<Data_NameList>();
        // One name more than there are rivals, so all three can be given different ones.
        names->names = {"Ann", "Bo", "Cy", "Di"};
        rivals->_fakeNamesAsset = names;
        Frames(1);
    }
    void RestartKeepingSettings()
    {
        Restart(kept.Open());
        Start();
    }
    std::vector<std::pair<std::string, float>> Ranking() const
    {
        std::vector<std::pair<std::string, float>> shown;
        for (const auto& entry : Manager_Ranking::instance.Get(engine())->ranking())
            shown.emplace_back(entry->competitorName(), entry->competitorScore());
        return shown;
    }
};

TEST_F(RivalsTest, ThePlayerStandsAmongRivalsByFollowers)
{
    Restart(kept.Open());
    Start();
    const auto ranking = Ranking();
    ASSERT_EQ(ranking.size(), 4u);
    EXPECT_EQ(ranking[0].second, 400);
    EXPECT_EQ(ranking[1].second, 150);
    EXPECT_EQ(ranking[2], (std::pair<std::string, float>{"YOU", 120}));
    EXPECT_EQ(ranking[3].second, 40);
    std::set<std::string> names;
    for (const auto& [name, score] : ranking)
        if (name != "YOU") names.insert(name);
    EXPECT_EQ(names.size(), 3u);  // distinct, from the list
    for (const std::string& name : names) EXPECT_NE(std::set<std::string>({"Ann", "Bo", "Cy", "Di"}).count(name), 0u) << name;

    // No frame runs between the change and the next reading.
    followers->SetValue(1000.0f);  // the player's followers move the player at once
    EXPECT_EQ(Ranking()[0], (std::pair<std::string, float>{"YOU", 1000}));
}

TEST_F(RivalsTest, RivalsGrowEveryIntervalAndKeepNamesAndFollowersAcrossRuns)
{
    Restart(kept.Open());
    Start();
    const auto before = Ranking();
    Frames(60, 1.0f / 60.0f);  // one interval
    // 40 + 1 + 0.4, 150 + 1 + 1.5, 400 + 1 + 4, ranked by whole followers.
    const auto grown = Ranking();
    EXPECT_EQ(grown[0].second, 405.0f);
    EXPECT_EQ(grown[1].second, 152.0f);
    // Index 2 is skipped because the player, still at 120, stands there.
    EXPECT_EQ(grown[3].second, 41.0f);
    EXPECT_EQ(grown[0].first, before[0].first);

    RestartKeepingSettings();
    // Compares names as well as scores, so a fresh draw of names would show up here.
    EXPECT_EQ(Ranking(), grown);
    Frames(60, 1.0f / 60.0f);  // the fractions were kept: 152.5 + 1 + 1.525
    // Had only the whole 152 been kept, the sum would be 152 + 1 + 1.52 = 154.52, short of 155.
    EXPECT_EQ(Ranking()[1].second, 155.0f);
}

}  // namespace
}  // namespace Zorvikon::Testing
