// The spawner: the start layout or random blocks on the first frame, then rounds at its
// rate while the game is played; one routine however often play starts.
#include "gridmerge/block_spawner.h"
#include "tests/gridmerge/board_fixture.h"

namespace Zorvikon::Testing {
namespace {

using GridMerge::Behaviour_BlockSpawner;

class BlockSpawnerTest : public BoardTest {
protected:
    // The board fixture leaves the game playing. Pausing it here lets each test start play itself,
    // once the spawner has subscribed.
    BlockSpawnerTest() { game->PauseGame(); }

    // Made in a build, so its fields are set before it runs; its subscriptions take effect
    // at the end of the next frame.
    Behaviour_BlockSpawner& MakeSpawner(std::vector<GridMerge::BlockSpawnSetup> setups, int start, float rate,
                                        int perRound)
    {
        Engine::BuildScope build(engine());
        auto& spawner = engine().CreateObject("Spawner").AddComponent<Behaviour_BlockSpawner>();
        spawner._setups = std::move(setups);
        spawner._blocks = {{"A", BlockTemplate("A")}, {"B", BlockTemplate("B")}};
        spawner._startBlocksNumber = start;
        spawner._spawnRate = rate;
        spawner._numberOfBlockToSpawn = perRound;
        // Random start blocks and rounds are "A", so tests that fill cells with "B" beforehand can
        // tell the two apart.
        spawner._blockTemplate = BlockTemplate("A");
        // The counter belongs to the fixture and adds up over all spawners a test makes.
        spawner.onBlockSpawn.AddListener([this] { ++spawned; });
        return spawner;
    }

    int Blocks() const
    {
        int count = 0;
        for (char c : Board()) count += c == 'A' || c == 'B' ? 1 : 0;
        return count;
    }

    int spawned = 0;
};

TEST_F(BlockSpawnerTest, TheStartLayoutPlacesTheNamedBlocksInsideTheGrid)
{
    // The grid is 5 by 5, so (7, 0) and (2, -1) lie outside and bring the two warnings. "Q" names
    // no known block: its cell stays empty without such a warning. That leaves two blocks.
    MakeSpawner({{{0, 0}, "A"}, {{4, 4}, "B"}, {{7, 0}, "A"}, {{1, 1}, "Q"}, {{2, -1}, "B"}}, 0, 1.0f, 1);
    Frames(1);
    EXPECT_EQ(Board(), "....B/...../...../...../A....");
    EXPECT_EQ(spawned, 2);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "lies outside the grid"), 2u);
}

TEST_F(BlockSpawnerTest, RandomStartBlocksStopWhenTheGridIsFull)
{
    // Fills four rows of five and two cells of the last row, 22 of 25. Five start blocks are asked
    // for and three find room.
    for (int x = 0; x < 5; ++x)
        for (int z = 0; z < 5; ++z)
            if (z < 4 || x < 2) Place("B", x, z);
    MakeSpawner({}, 5, 1.0f, 1);
    Frames(1);
    EXPECT_EQ(spawned, 3);
    EXPECT_EQ(Board().substr(0, 5), "BBAAA");
}

TEST_F(BlockSpawnerTest, RoundsComeAtTheRateWhilePlayingAndAFullGridWaitsForRoom)
{
    Behaviour_BlockSpawner& spawner = MakeSpawner({}, 0, 1.0f, 2);
    Frames(1);
    game->PlayGame();
    // Three frames make 0.75 s, short of the one-second interval; the fourth completes it and
    // brings the first round of two.
    Frames(3, 0.25f);
    EXPECT_EQ(Blocks(), 0);
    Frames(1, 0.25f);
    EXPECT_EQ(Blocks(), 2);
    Frames(4, 0.25f);
    EXPECT_EQ(Blocks(), 4);
    // 44 frames are 11 rounds. Ten bring the 4 blocks to 24, and the last finds room for only one
    // of its two. The routine stays alive on the full grid, so the cell freed below is filled by
    // the next round, the 26th spawn.
    Frames(44, 0.25f);  // rounds until the grid is full
    EXPECT_EQ(Blocks(), 25);
    EXPECT_TRUE(spawner.IsSpawning());
    engine().Destroy(Cell(2, 2).block()->object());
    Frames(4, 0.25f);
    EXPECT_EQ(Blocks(), 25);
    EXPECT_EQ(spawned, 26);
}

TEST_F(BlockSpawnerTest, AWinOrALossStopsSpawningAtOnceEvenMidWait)
{
    for (bool win : {true, false}) {
        Behaviour_BlockSpawner& spawner = MakeSpawner({}, 0, 1.0f, 1);
        Frames(1);
        game->PlayGame();
        // Stops half way through the wait, so a routine that checked the state only after waiting
        // would still count as spawning here.
        Frames(2, 0.25f);
        if (win)
            game->WinGame();
        else
            game->LoseGame();
        EXPECT_FALSE(spawner.IsSpawning());
        Frames(8, 0.25f);
        EXPECT_EQ(spawned, 0);
        engine().Destroy(spawner.object());
        game->gameState = GameState::Pause;  // a final state ends play for good
        Frames(1);
    }
}

TEST_F(BlockSpawnerTest, APauseMidWaitLetsThatRoundComeThenSpawningEnds)
{
    Behaviour_BlockSpawner& spawner = MakeSpawner({}, 0, 1.0f, 1);
    Frames(1);
    game->PlayGame();
    Frames(2, 0.25f);
    // Unlike a win or loss, a pause at 0.5 s does not cut the wait: the round due at 1 s still
    // comes, and the routine ends after it.
    game->PauseGame();
    Frames(2, 0.25f);
    EXPECT_EQ(spawned, 1);
    EXPECT_FALSE(spawner.IsSpawning());
    Frames(8, 0.25f);
    EXPECT_EQ(spawned, 1);
}

TEST_F(BlockSpawnerTest, PlayStartedAgainKeepsTheRateInsteadOfAddingRoutines)
{
    MakeSpawner({}, 0, 1.0f, 1);
    Frames(1);
    game->PlayGame();
    Frames(2, 0.25f);
    game->PauseGame();
    game->PlayGame();  // a resume within the interval: the wait starts over
    game->PlayGame();
    // The first wait had 0.5 s left, so it would have fired within these 0.75 s had it survived.
    // Two more seconds below add exactly two blocks; a second routine would add more.
    Frames(3, 0.25f);
    EXPECT_EQ(spawned, 0);
    Frames(1, 0.25f);
    EXPECT_EQ(spawned, 1);
    Frames(8, 0.25f);
    EXPECT_EQ(spawned, 3);
}

TEST_F(BlockSpawnerTest, ARateThatIsNoPositiveNumberSpawnsOnlyTheStart)
{
    // Zero, a negative rate and NaN are all refused with a warning. Each spawner still places its
    // one start block, so 5 s of play per rate leave a total of three.
    for (float rate : {0.0f, -2.0f, std::nanf("")}) {
        Behaviour_BlockSpawner& spawner = MakeSpawner({}, 1, rate, 1);
        Frames(1);
        game->PlayGame();
        Frames(20, 0.25f);
        EXPECT_FALSE(spawner.IsSpawning());
        engine().Destroy(spawner.object());
        game->PauseGame();
        Frames(1);
    }
    EXPECT_EQ(spawned, 3);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "it spawns no rounds"), 3u);
}

}  // namespace
}  // namespace Zorvikon::Testing
