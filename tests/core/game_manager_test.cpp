// The game manager's states, counters and registries.
#include <optional>
#include <string>
#include <vector>

#include "core/behaviour_id.h"
#include "core/game_manager.h"
#include "core/save_switch.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Counts how often each of the ten lists was raised and what state listeners read.
class Listener : public Component {
public:
    // Runs parallel to statesRead: the entry at an index gives the list that was raised, and
    // statesRead gives the state seen at that moment.
    std::vector<std::string> heard;
    std::vector<GameState> statesRead;

    // Subscribes the same component to all ten lists, so tests can compare the order of calls
    // across lists and notice calls that should not have happened.
    void Listen(GameManager& manager)
    {
        manager.OnPlay.Subscribe({this, &Listener::Play});
        manager.OnPause.Subscribe({this, &Listener::Pause});
        manager.OnWait.Subscribe({this, &Listener::Wait});
        manager.OnStop.Subscribe({this, &Listener::Stop});
        manager.OnWin.Subscribe({this, &Listener::Win});
        manager.OnLose.Subscribe({this, &Listener::Lose});
        manager.OnUpdateScore.Subscribe({this, &Listener::Score});
        manager.OnUpdateCoins.Subscribe({this, &Listener::Coins});
        manager.OnUpdateGems.Subscribe({this, &Listener::Gems});
        manager.OnRemoveEnemy.Subscribe({this, &Listener::EnemyRemoved});
    }

private:
    void Note(const char* what)
    {
        heard.push_back(what);
        statesRead.push_back(GameManager::instance.Get(engine())->gameState);
    }
    void Play() { Note("play"); }
    void Pause() { Note("pause"); }
    void Wait() { Note("wait"); }
    void Stop() { Note("stop"); }
    void Win() { Note("win"); }
    void Lose() { Note("lose"); }
    void Score() { Note("score"); }
    void Coins() { Note("coins"); }
    void Gems() { Note("gems"); }
    void EnemyRemoved() { Note("enemy removed"); }
};

class GameManagerTest : public EngineTest {
protected:
    // Outside a BuildScope the manager loads its counters and collects identified objects while it
    // is being added. Settings and objects it should find must therefore exist before this call.
    GameManager& MakeManager() { return engine().CreateObject("Game Manager").AddComponent<GameManager>(); }
    Listener& MakeListener(GameManager& manager)
    {
        Listener& listener = engine().CreateObject("listener").AddComponent<Listener>();
        listener.Listen(manager);
        return listener;
    }
};

TEST_F(GameManagerTest, PublishesItselfAndTheNewestWins)
{
    EXPECT_EQ(GameManager::instance.Get(engine()), nullptr);
    GameManager& first = MakeManager();
    EXPECT_EQ(GameManager::instance.Get(engine()), &first);
    EXPECT_EQ(first.gameState, GameState::Pause);
    GameManager& second = MakeManager();
    EXPECT_EQ(GameManager::instance.Get(engine()), &second);
    engine().Destroy(second.object());
    Frames(1);
    EXPECT_EQ(GameManager::instance.Get(engine()), nullptr) << "a destroyed manager must read as gone";
}

TEST_F(GameManagerTest, EachStateOperationWritesTheStateBeforeRaisingItsList)
{
    struct Case {
        void (GameManager::*operation)();
        GameState state;
        const char* list;
    };
    // Play stands between win and lose because a win blocks a later loss until play starts again.
    const Case cases[] = {
        {&GameManager::PlayGame, GameState::Play, "play"},  {&GameManager::PauseGame, GameState::Pause, "pause"},
        {&GameManager::WaitGame, GameState::Wait, "wait"},  {&GameManager::StopGame, GameState::Stop, "stop"},
        {&GameManager::WinGame, GameState::Win, "win"},     {&GameManager::PlayGame, GameState::Play, "play"},
        {&GameManager::LoseGame, GameState::Lose, "lose"},
    };
    GameManager& manager = MakeManager();
    Listener& listener = MakeListener(manager);
    for (const Case& c : cases) {
        // Cleared for each case, so the comparisons below prove that exactly one list was raised.
        listener.heard.clear();
        listener.statesRead.clear();
        (manager.*c.operation)();
        EXPECT_EQ(manager.gameState, c.state) << c.list;
        EXPECT_EQ(listener.heard, std::vector<std::string>{c.list});
        // Would hold the previous state if the list were raised before the state was written.
        EXPECT_EQ(listener.statesRead, std::vector<GameState>{c.state}) << c.list;
    }
}

TEST_F(GameManagerTest, WinAndLoseAreFinalUntilPlay)
{
    GameManager& manager = MakeManager();
    Listener& listener = MakeListener(manager);
    manager.LoseGame();
    // Both this call and the repeated loss are ignored without raising anything, so the first
    // result stands.
    manager.WinGame();
    manager.LoseGame();
    EXPECT_EQ(manager.gameState, GameState::Lose);
    EXPECT_EQ(listener.heard, std::vector<std::string>{"lose"});
    // Playing again lifts the block, which is why the win below counts.
    manager.PlayGame();
    manager.WinGame();
    EXPECT_EQ(manager.gameState, GameState::Win);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"lose", "play", "win"}));
}

TEST_F(GameManagerTest, NonFinalStatesRaiseEveryTime)
{
    GameManager& manager = MakeManager();
    Listener& listener = MakeListener(manager);
    // The manager already starts in Pause, so even this first call changes nothing and still
    // raises its list.
    manager.PauseGame();
    manager.PauseGame();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"pause", "pause"}));
}

TEST_F(GameManagerTest, PlayGameDelayedCountsGameTime)
{
    GameManager& manager = MakeManager();
    // Each step of 0.5 is then 0.25 seconds of game time: three steps make 0.75, and the fourth
    // reaches the delay of 1.0.
    engine().time().SetTimeScale(0.5f);
    manager.PlayGameDelayed(1.0f);
    Frames(3, 0.5f);  // 0.75 s of game time
    EXPECT_EQ(manager.gameState, GameState::Pause);
    Frames(1, 0.5f);
    EXPECT_EQ(manager.gameState, GameState::Play);
}

TEST_F(GameManagerTest, AddOperationsRaiseButDoNotSave)
{
    GameManager& manager = MakeManager();
    Listener& listener = MakeListener(manager);
    manager.coins = 3.0f;
    // 3 - 5 leaves -2, and that negative amount is also what gets saved below.
    manager.AddCoins(-5.0f);
    manager.AddGems(0.25f);
    manager.AddScore(10.0f);
    EXPECT_EQ(manager.coins, -2.0f) << "coins are never clamped";
    EXPECT_EQ(manager.gems, 0.25f);
    EXPECT_EQ(manager.score, 10.0f);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"coins", "gems", "score"}));
    // Adding changes only the value in memory; the entries appear once the save calls are made.
    EXPECT_FALSE(engine().settings().HasKey("coins"));
    EXPECT_FALSE(engine().settings().HasKey("gems"));
    manager.SaveCoins();
    manager.SaveGems();
    EXPECT_EQ(engine().settings().GetFloat("coins"), -2.0f);
    EXPECT_EQ(engine().settings().GetFloat("gems"), 0.25f);
}

TEST_F(GameManagerTest, ClearWritesZeroWithoutRaising)
{
    // Written before the manager exists, because it loads them as it is created.
    engine().settings().SetFloat("coins", 40.5f);
    engine().settings().SetFloat("gems", 7.0f);
    GameManager& manager = MakeManager();
    Listener& listener = MakeListener(manager);
    EXPECT_EQ(manager.coins, 40.5f);
    manager.ClearCoins();
    manager.ClearGems();
    EXPECT_EQ(manager.coins, 0.0f);
    EXPECT_EQ(manager.gems, 0.0f);
    EXPECT_TRUE(engine().settings().HasKey("coins"));
    // The default of -1 tells a stored zero from a missing entry, which would come back as -1.
    EXPECT_EQ(engine().settings().GetFloat("coins", -1.0f), 0.0f);
    EXPECT_EQ(engine().settings().GetFloat("gems", -1.0f), 0.0f);
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(GameManagerTest, LoadsOnCreationOnlyWhenAllowed)
{
    struct Case {
        bool loadCoins;
        bool loadGems;
        float coins;
        float gems;
    };
    for (const Case c : {Case{true, true, 12.5f, 3.0f}, Case{false, true, 0.0f, 3.0f}, Case{true, false, 12.5f, 0.0f}}) {
        Restart();
        // Stored after the restart, so the values are in the settings of the engine that this case
        // uses.
        engine().settings().SetFloat("coins", 12.5f);
        engine().settings().SetFloat("gems", 3.0f);
        Object& object = engine().CreateObject("Game Manager");
        GameManager* manager = nullptr;
        {
            // Holds the manager's start back until the block ends, so the flags set inside it are
            // in force when it decides what to load. The counters are therefore checked only after
            // the block.
            Engine::BuildScope build(engine());
            manager = &object.AddComponent<GameManager>();
            manager->canLoadCoinsOnStart = c.loadCoins;
            manager->canLoadGemOnStart = c.loadGems;
        }
        EXPECT_EQ(manager->coins, c.coins);
        EXPECT_EQ(manager->gems, c.gems);
    }
}

TEST_F(GameManagerTest, MissingEntriesLoadAsZero)
{
    GameManager& manager = MakeManager();
    manager.coins = 9.0f;
    // A missing entry replaces the 9 with 0 instead of leaving the counter as it was.
    manager.LoadCoins();
    EXPECT_EQ(manager.coins, 0.0f);
}

TEST_F(GameManagerTest, StartValuesAreTheCountersOfTheFirstFrame)
{
    engine().settings().SetFloat("coins", 5.0f);
    GameManager& manager = MakeManager();
    manager.AddScore(2.0f);
    manager.AddGems(1.0f);
    Frames(1);
    manager.AddCoins(100.0f);
    EXPECT_EQ(manager.startCoins(), 5.0f);
    EXPECT_EQ(manager.startScore(), 2.0f);
    EXPECT_EQ(manager.startGems(), 1.0f);

    // A level that begins inside the scene starts from the counters of that moment.
    manager.CaptureStartValues();
    EXPECT_EQ(manager.startCoins(), 105.0f);
    EXPECT_EQ(manager.startScore(), 2.0f);
}

TEST_F(GameManagerTest, TheSwitchedOffSaveIsReportedOnlyWhileASceneFlowReadsIt)
{
    struct Case {
        bool reader;
        std::optional<int> entry;
        std::size_t errors;
    };
    for (const Case& test : {Case{true, 0, 1}, Case{true, 2, 1}, Case{true, 1, 0}, Case{true, std::nullopt, 0},
                             Case{false, 0, 0}}) {
        Restart();
        log.Clear();
        if (test.entry) engine().settings().SetInt(SaveSwitch::KEY, *test.entry);
        engine().settings().SetFloat(GameManager::COINS_KEY, 7.0f);
        if (test.reader) SaveSwitch::SetReader(engine(), engine().CreateObject("Scene Flow").AddComponent<Listener>());
        GameManager& manager = MakeManager();
        Frames(1);
        EXPECT_EQ(log.Count(LogLevel::Error, "SAVE/LOAD PROGRESS IS DISABLE!"), test.errors);
        EXPECT_EQ(manager.coins, 7.0f) << "coins load whatever the switch says";
    }
}

TEST_F(GameManagerTest, TheSwitchReadsOnOnlyForOneOrNoEntry)
{
    EXPECT_TRUE(SaveSwitch::IsEnabled(engine().settings()));
    SaveSwitch::SetEnabled(engine().settings(), false);
    EXPECT_EQ(engine().settings().GetInt(SaveSwitch::KEY, -1), 0);
    EXPECT_FALSE(SaveSwitch::IsEnabled(engine().settings()));
    SaveSwitch::SetEnabled(engine().settings(), true);
    EXPECT_EQ(engine().settings().GetInt(SaveSwitch::KEY, -1), 1);
    EXPECT_TRUE(SaveSwitch::IsEnabled(engine().settings()));
}

TEST_F(GameManagerTest, EnemyRegistryWarnsOnDuplicatesAndUnknowns)
{
    GameManager& manager = MakeManager();
    Listener& listener = MakeListener(manager);
    Object& orc = engine().CreateObject("Orc");
    manager.AddEnemy(orc.transform());
    // The second add is refused with a warning and the list still holds the orc once.
    manager.AddEnemy(orc.transform());
    // The whole message is compared, so any change to its text has to be made here as well.
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "Cannot add the transform `Orc` as an enemy becausethat already exist as an enemy..."),
              1u);
    EXPECT_EQ(manager.enemiesTransform(), std::vector<Transform*>{&orc.transform()});

    manager.RemoveEnemy(orc.transform());
    EXPECT_TRUE(manager.enemiesTransform().empty());
    manager.RemoveEnemy(orc.transform());
    EXPECT_EQ(log.Count(LogLevel::Warning, "Cannot remove `Orc` because they don`t exist as enemy..."), 1u);
    // Only the successful removal raised the list; the refused one just warned.
    EXPECT_EQ(listener.heard, std::vector<std::string>{"enemy removed"});
}

TEST_F(GameManagerTest, DestroyedRegistryEntriesReadAsAbsent)
{
    GameManager& manager = MakeManager();
    Object& player = engine().CreateObject("player");
    Object& goblin = engine().CreateObject("goblin");
    Object& troll = engine().CreateObject("troll");
    manager.SetPlayer(&player.transform());
    manager.AddEnemy(goblin.transform());
    manager.AddEnemy(troll.transform());
    // These are handles, so destroying the goblin leaves an entry that no longer points to an
    // object. The lookup below has to cope with that.
    manager.globalObjs = {Handle<Object>(goblin), Handle<Object>(troll)};
    EXPECT_EQ(manager.playerTransform(), &player.transform());
    engine().Destroy(player);
    engine().Destroy(goblin);
    Frames(1);
    EXPECT_EQ(manager.playerTransform(), nullptr);
    // The enemy list hands out only living transforms, so nobody has to remove a destroyed enemy
    // by hand.
    EXPECT_EQ(manager.enemiesTransform(), std::vector<Transform*>{&troll.transform()});
    EXPECT_EQ(manager.GetGlobalObj("goblin"), nullptr);
    EXPECT_EQ(manager.GetGlobalObj("troll"), &troll);
    // Null is an accepted argument and means that there is no player.
    manager.SetPlayer(nullptr);
    EXPECT_EQ(manager.playerTransform(), nullptr);
}

TEST_F(GameManagerTest, GlobalObjectsMatchTheirNameExactly)
{
    GameManager& manager = MakeManager();
    Object& first = engine().CreateObject("Canvas");
    Object& second = engine().CreateObject("Canvas");
    manager.globalObjs = {Handle<Object>(first), Handle<Object>(second)};
    // Names need not be unique: the entry that comes first in the list is returned.
    EXPECT_EQ(manager.GetGlobalObj("Canvas"), &first);
    EXPECT_EQ(manager.GetGlobalObj("canvas"), nullptr);
    // A mere beginning of a name does not match.
    EXPECT_EQ(manager.GetGlobalObj("Canva"), nullptr);
}

TEST_F(GameManagerTest, CollectsIdentifiedObjectsOfTheSceneIncludingInactiveOnes)
{
    Object& door = engine().CreateObject("door");
    Object& hiddenDoor = engine().CreateObject("hidden door");
    Object& key = engine().CreateObject("key");
    // Switched off before the manager is created, to show that collecting does not skip inactive
    // objects.
    hiddenDoor.SetActive(false);
    {
        Engine::BuildScope build(engine());
        door.AddComponent<Behaviour_ID>("Door");
        hiddenDoor.AddComponent<Behaviour_ID>("Door");
        key.AddComponent<Behaviour_ID>("Key");
    }
    // Created last, because the objects are collected when the manager starts.
    GameManager& manager = MakeManager();
    EXPECT_EQ(manager.objectsWithID().size(), 3u);
    EXPECT_EQ(manager.GetObjectOfId("Door"), &door) << "the first in the list wins";
    EXPECT_EQ(manager.GetObjectOfId("Key"), &key);
    EXPECT_EQ(manager.GetObjectOfId("key"), nullptr) << "matching is case-sensitive";
    EXPECT_EQ(manager.GetObjectOfId("Lock"), nullptr);
}

TEST_F(GameManagerTest, AnIdentifiedObjectThatWasDestroyedIsPassedOver)
{
    Object& first = engine().CreateObject("first");
    Object& second = engine().CreateObject("second");
    first.AddComponent<Behaviour_ID>("Chest");
    second.AddComponent<Behaviour_ID>("Chest");
    GameManager& manager = MakeManager();
    engine().Destroy(first);
    Frames(1);
    // The destroyed entry keeps its place, so the size tells how many were collected and not how
    // many are alive.
    EXPECT_EQ(manager.objectsWithID().size(), 2u) << "entries are never removed";
    // The search goes past the dead entry to the next one with the same ID, and once both are gone
    // the answer is null.
    EXPECT_EQ(manager.GetObjectOfId("Chest"), &second);
    engine().Destroy(second);
    Frames(1);
    EXPECT_EQ(manager.GetObjectOfId("Chest"), nullptr);
}

TEST_F(GameManagerTest, TheIdentifiedListCanBeReplaced)
{
    GameManager& manager = MakeManager();
    EXPECT_TRUE(manager.objectsWithID().empty());
    Object& later = engine().CreateObject("later");
    Behaviour_ID& identified = later.AddComponent<Behaviour_ID>("Later");
    // The accessor returns the list itself and not a copy, so assigning to it changes what
    // GetObjectOfId searches.
    manager.objectsWithID() = {Handle<Behaviour_ID>(identified)};
    EXPECT_EQ(manager.GetObjectOfId("Later"), &later);
}

TEST_F(GameManagerTest, ListenersDestroyedLaterAreNeverCalled)
{
    GameManager& manager = MakeManager();
    Listener& kept = MakeListener(manager);
    Listener& gone = MakeListener(manager);
    // The listener never unsubscribes; its destruction alone has to stop the calls.
    engine().Destroy(gone.object());
    Frames(1);
    manager.PauseGame();
    manager.AddCoins(1.0f);
    EXPECT_EQ(kept.heard, (std::vector<std::string>{"pause", "coins"}));
    // Read after the list was raised, so it shows that the dead subscriber has been dropped by
    // then, not at which moment.
    EXPECT_EQ(manager.OnPause.SubscriberCount(), 1u);
}

TEST_F(GameManagerTest, UnsubscribedListenersHearNothing)
{
    GameManager& manager = MakeManager();
    int heard = 0;
    // Kept in a variable so that the very same delegate can be handed to Unsubscribe.
    GameManager::OnUpdateCoinsDelegate counter([&heard] { ++heard; });
    manager.OnUpdateCoins.Subscribe(counter);
    manager.AddCoins(1.0f);
    manager.OnUpdateCoins.Unsubscribe(counter);
    manager.AddCoins(1.0f);
    // Two additions but one call: the second came after unsubscribing.
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace Zorvikon::Testing
