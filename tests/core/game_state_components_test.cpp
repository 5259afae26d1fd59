// The components that connect scene objects to the game manager.
#include "core/behaviour_enemy_reference.h"
#include "core/behaviour_fps_unlock.h"
#include "core/behaviour_game_state_changer.h"
#include "core/behaviour_game_state_event.h"
#include "core/behaviour_id.h"
#include "core/behaviour_indestructible_root.h"
#include "core/behaviour_player_reference.h"
#include "core/game_manager.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Tests build scene objects in code, run a counted number of frames and check what the game
// manager then holds, raises or logs. The components reach the manager in different ways: a state
// event subscribes once on its first frame, an identified object joins on its first frame unless
// already collected, and player and enemy references wait from frame to frame while there is no
// manager. The order of making the manager, making the component and running frames therefore
// decides the result. Where delays matter a frame lasts this quarter second, which a float holds
// exactly, so due times are met without rounding.
constexpr float kQuarter = 0.25f;

class GameStateComponentsTest : public EngineTest {
protected:
    GameManager& MakeManager() { return engine().CreateObject("Game Manager").AddComponent<GameManager>(); }

    // A state event whose deliveries are counted.
    Behaviour_GameStateEvent& MakeStateEvent(GameState state, float delay, int& deliveries)
    {
        auto& stateEvent = engine().CreateObject("state event").AddComponent<Behaviour_GameStateEvent>(state, delay);
        // The counter is captured by reference, so it must outlive the frames in which this event
        // can still deliver.
        stateEvent.OnState.AddAuthored([&deliveries] { ++deliveries; });
        return stateEvent;
    }
};

TEST_F(GameStateComponentsTest, TheStateChangerAppliesItsStateLikeTheManager)
{
    struct Case {
        GameState from;
        GameState target;
        GameState after;
    };
    // Win and Lose block each other: a change from Win to Lose leaves Win, and Lose to Win leaves
    // Lose. Other states do replace them, as Win to Play and Lose to Stop show.
    const Case cases[] = {
        {GameState::Pause, GameState::Win, GameState::Win},  {GameState::Win, GameState::Lose, GameState::Win},
        {GameState::Lose, GameState::Win, GameState::Lose},  {GameState::Win, GameState::Play, GameState::Play},
        {GameState::Lose, GameState::Stop, GameState::Stop}, {GameState::Play, GameState::Wait, GameState::Wait},
        {GameState::Play, GameState::Pause, GameState::Pause},
    };
    GameManager& manager = MakeManager();
    for (const Case& c : cases) {
        // The starting state is written straight into the field, because going through the
        // manager's methods would apply the very blocking rule under test and could leave the
        // previous case's state in place.
        manager.gameState = c.from;
        engine().CreateObject("changer").AddComponent<Behaviour_GameStateChanger>(c.target).ChangeGameState();
        EXPECT_EQ(manager.gameState, c.after);
    }
}

TEST_F(GameStateComponentsTest, TheStateChangerWithoutAManagerWarnsAndDoesNothing)
{
    // No game manager is made in this test, so the changer finds none and must return after a
    // single warning.
    engine().CreateObject("changer").AddComponent<Behaviour_GameStateChanger>().ChangeGameState();
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 1u);
}

TEST_F(GameStateComponentsTest, AWinEventIsDeliveredTwoSecondsOfGameTimeLaterAndOnlyOnce)
{
    GameManager& manager = MakeManager();
    int deliveries = 0;
    MakeStateEvent(GameState::Win, 2.0f, deliveries);
    Frames(1, kQuarter);  // first frames: subscribed; game time 0.25
    manager.WinGame();    // delivery due at 2.25
    Frames(1, kQuarter);
    manager.WinGame();  // final state: nothing raised
    // Game time goes from 0.5 to 2.0, one frame short of the due time.
    Frames(6, kQuarter);
    EXPECT_EQ(deliveries, 0) << "game time 2.0";
    Frames(1, kQuarter);
    EXPECT_EQ(deliveries, 1) << "game time 2.25";
    // Runs on to 5.25. Had the second WinGame at 0.5 raised the event, its delivery would have
    // been due at 2.5 and the count would now be 2.
    Frames(12, kQuarter);
    EXPECT_EQ(deliveries, 1);
}

TEST_F(GameStateComponentsTest, EveryEntryIntoTheStateIsDelivered)
{
    GameManager& manager = MakeManager();
    int deliveries = 0;
    MakeStateEvent(GameState::Pause, 0.5f, deliveries);
    Frames(1, kQuarter);
    manager.PauseGame();
    // Unlike Win, Pause raises its event again when the game is already paused, so two deliveries
    // are now pending for 0.75.
    manager.PauseGame();
    // Leaving the state does not cancel deliveries that are already waiting; both still arrive two
    // frames later.
    manager.PlayGame();
    Frames(2, kQuarter);
    EXPECT_EQ(deliveries, 2);
}

TEST_F(GameStateComponentsTest, AStateEventSubscribesOnlyOnItsFirstFrame)
{
    GameManager& manager = MakeManager();
    int deliveries = 0;
    Behaviour_GameStateEvent& stateEvent = MakeStateEvent(GameState::Play, 0.0f, deliveries);
    // Nobody is subscribed yet, so this entry is lost rather than kept for later. That is why the
    // count below is 1 and not 2.
    manager.PlayGame();  // before its first frame
    Frames(1, kQuarter);
    manager.PlayGame();
    Frames(1, kQuarter);
    EXPECT_EQ(deliveries, 1);
    // Disabling drops the subscription, and enabling does not restore it because subscribing
    // belongs to the first frame, which has passed.
    stateEvent.SetEnabled(false);
    stateEvent.SetEnabled(true);
    manager.PlayGame();
    Frames(2, kQuarter);
    EXPECT_EQ(deliveries, 1) << "a re-enabled event stays unsubscribed";
    EXPECT_EQ(manager.OnPlay.SubscriberCount(), 0u);
}

TEST_F(GameStateComponentsTest, ADestroyedStateEventIsNeverCalled)
{
    GameManager& manager = MakeManager();
    int deliveries = 0;
    Behaviour_GameStateEvent& waiting = MakeStateEvent(GameState::Lose, 1.0f, deliveries);
    Behaviour_GameStateEvent& gone = MakeStateEvent(GameState::Stop, 0.0f, deliveries);
    Frames(1, kQuarter);
    manager.LoseGame();  // pending delivery of `waiting`
    // One event goes with its whole object while a delivery is pending, the other as a component
    // alone while it is merely subscribed. Both ways of destroying must cut the link to the
    // manager.
    engine().Destroy(waiting.object());
    engine().Destroy(gone);
    Frames(1, kQuarter);
    manager.StopGame();
    // Eight frames are two seconds, well past the one second delay of the pending Lose delivery.
    Frames(8, kQuarter);
    EXPECT_EQ(deliveries, 0);
}

TEST_F(GameStateComponentsTest, AStateEventWithoutAManagerStaysSilent)
{
    int deliveries = 0;
    MakeStateEvent(GameState::Play, 0.0f, deliveries);
    // The first frame is the one chance to find a manager. None exists, so the event stays
    // unsubscribed, and a manager made afterwards does not pick it up.
    Frames(2, kQuarter);
    MakeManager().PlayGame();
    Frames(2, kQuarter);
    EXPECT_EQ(deliveries, 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(GameStateComponentsTest, AnIdentifiedObjectMadeLaterJoinsOnItsFirstFrame)
{
    GameManager& manager = MakeManager();
    // The manager gets its first frame before the lever exists, so the lever has to join by
    // itself.
    Frames(1);
    Object& lever = engine().CreateObject("lever");
    lever.AddComponent<Behaviour_ID>("Lever");
    EXPECT_EQ(manager.GetObjectOfId("Lever"), nullptr);
    Frames(1);
    EXPECT_EQ(manager.GetObjectOfId("Lever"), &lever);
    EXPECT_EQ(manager.objectsWithID().size(), 1u);
}

TEST_F(GameStateComponentsTest, AnIdentifiedObjectCollectedAtCreationIsNotAddedTwice)
{
    Object& lever = engine().CreateObject("lever");
    Behaviour_ID* identified = nullptr;
    GameManager* manager = nullptr;
    {
        // The lever and the manager are built in one scope, so the manager can collect an
        // identified object that has not had its first frame yet.
        Engine::BuildScope build(engine());
        identified = &lever.AddComponent<Behaviour_ID>();
        manager = &engine().CreateObject("Game Manager").AddComponent<GameManager>();
    }
    // The identifier is set after the collecting. The lookup further down still finds the lever,
    // so the manager must not store a copy of the identifier when it collects.
    identified->SetID("Lever");
    // The lever's own first frame falls in here, which is when it would join a second time if it
    // did not notice it was already listed.
    Frames(2);
    EXPECT_EQ(manager->objectsWithID().size(), 1u);
    EXPECT_EQ(manager->GetObjectOfId("Lever"), &lever) << "the identifier is read at lookup";
}

// Makes the game manager during its per-frame call of one chosen frame, and notes in its
// late call whether a player was registered by then.
class ManagerMaker : public Component {
public:
    explicit ManagerMaker(std::int64_t frame) : frame_(frame) {}
    bool playerSeenInLateCall = false;

protected:
    void OnFrame() override
    {
        // The frame number matches once, so a single manager is made however long the test runs
        // on.
        if (engine().time().FrameCount() == frame_)
            engine().CreateObject("Game Manager").AddComponent<GameManager>();
    }
    void OnLateFrame() override
    {
        // The manager is dereferenced without a check: on this frame OnFrame has already made it.
        // The player's pointer becomes true when one is registered.
        if (engine().time().FrameCount() == frame_) playerSeenInLateCall = GameManager::instance.Get(engine())->playerTransform();
    }

private:
    std::int64_t frame_;
};

TEST_F(GameStateComponentsTest, APlayerWaitingForTheManagerRegistersAtTheEndOfTheFrameThatMadeIt)
{
    Object& player = engine().CreateObject("player");
    player.AddComponent<Behaviour_PlayerReference>();
    // Frames count from 1, so after three frames there is no manager and the fourth makes it.
    ManagerMaker& maker = engine().CreateObject("maker").AddComponent<ManagerMaker>(4);
    Frames(3);
    EXPECT_EQ(GameManager::instance.Get(engine()), nullptr);
    Frames(1);
    ASSERT_NE(GameManager::instance.Get(engine()), nullptr);
    // The player was missing in the late call of frame 4 but is registered once that frame is
    // over, which places the registration after the late calls.
    EXPECT_FALSE(maker.playerSeenInLateCall);
    EXPECT_EQ(GameManager::instance.Get(engine())->playerTransform(), &player.transform());
    EXPECT_EQ(log.CountOf(LogLevel::Error), 0u);
}

TEST_F(GameStateComponentsTest, APlayerAlongsideTheManagerRegistersWhenEnabled)
{
    Object& player = engine().CreateObject("player");
    {
        // The player is added before the manager, yet it is registered as soon as the scope
        // closes, with no frame run and no waiting.
        Engine::BuildScope build(engine());
        player.AddComponent<Behaviour_PlayerReference>();
        MakeManager();
    }
    EXPECT_EQ(GameManager::instance.Get(engine())->playerTransform(), &player.transform());
}

TEST_F(GameStateComponentsTest, DisablingAPlayerReferenceClearsWhicheverPlayerIsRegistered)
{
    GameManager& manager = MakeManager();
    auto& first = engine().CreateObject("first").AddComponent<Behaviour_PlayerReference>();
    Object& second = engine().CreateObject("second");
    second.AddComponent<Behaviour_PlayerReference>();
    // The newest registration replaces the earlier ones, so this one takes over from `second`. The
    // false argument turns off clearing on disable.
    auto& kept = engine().CreateObject("kept").AddComponent<Behaviour_PlayerReference>(false);
    EXPECT_EQ(manager.playerTransform(), &kept.transform());
    kept.SetEnabled(false);
    EXPECT_EQ(manager.playerTransform(), &kept.transform()) << "this one keeps its registration";
    // Switching the object off and on again disables and enables its reference, which makes
    // `second` the registered player once more.
    second.SetActive(false);
    second.SetActive(true);
    EXPECT_EQ(manager.playerTransform(), &second.transform());
    // `first` is not the registered player, but its disabling clears the slot all the same: the
    // reference does not compare the registered transform with its own.
    first.SetEnabled(false);
    EXPECT_EQ(manager.playerTransform(), nullptr);
    engine().Destroy(second);
    Frames(1);
    EXPECT_EQ(manager.playerTransform(), nullptr);
}

TEST_F(GameStateComponentsTest, DestroyingAPlayerReferenceClearsThePlayerEvenWhenKeptOnDisable)
{
    GameManager& manager = MakeManager();
    Object& player = engine().CreateObject("player");
    player.AddComponent<Behaviour_PlayerReference>(false);
    Object& other = engine().CreateObject("other");
    // Another transform takes the slot, so the check shows that destroying clears it whoever holds
    // it, and that the false argument has no say in destruction.
    manager.SetPlayer(&other.transform());
    engine().Destroy(player);
    Frames(1);
    EXPECT_EQ(manager.playerTransform(), nullptr);
}

TEST_F(GameStateComponentsTest, WaitingGivesUpAfterAThousandEndsOfFrame)
{
    engine().CreateObject("player").AddComponent<Behaviour_PlayerReference>();
    Object& enemy = engine().CreateObject("enemy");
    enemy.AddComponent<Behaviour_EnemyReference>();
    // One wait passes at the end of each frame, so after 999 frames both references still have one
    // wait left.
    Frames(999);
    EXPECT_EQ(log.CountOf(LogLevel::Error), 0u);
    Frames(1);
    // The player and the enemy give up separately, each with its own error.
    EXPECT_EQ(log.Count(LogLevel::Error, "Game Manager not found at scene..."), 2u);
    // A manager made after the waiting has ended is not noticed, however many frames follow.
    GameManager& manager = MakeManager();
    Frames(5);
    EXPECT_EQ(manager.playerTransform(), nullptr);
    EXPECT_TRUE(manager.enemiesTransform().empty());
}

TEST_F(GameStateComponentsTest, AManagerAppearingOnTheLastWaitIsStillFound)
{
    engine().CreateObject("enemy").AddComponent<Behaviour_EnemyReference>();
    // Frame 1000 holds the last wait. The manager is made earlier in that same frame, so the wait
    // ends by finding it and no error is logged.
    engine().CreateObject("maker").AddComponent<ManagerMaker>(1000);
    Frames(1000);
    ASSERT_NE(GameManager::instance.Get(engine()), nullptr);
    EXPECT_EQ(GameManager::instance.Get(engine())->enemiesTransform().size(), 1u);
    EXPECT_EQ(log.CountOf(LogLevel::Error), 0u);
}

TEST_F(GameStateComponentsTest, EnemiesRegisterWhileEnabledAndLeaveWhenDisabledOrDestroyed)
{
    GameManager& manager = MakeManager();
    int removals = 0;
    manager.OnRemoveEnemy.Subscribe([&removals] { ++removals; });
    Object& orc = engine().CreateObject("Orc");
    auto& orcReference = orc.AddComponent<Behaviour_EnemyReference>();
    Object& troll = engine().CreateObject("Troll");
    // With false the troll stays listed while its object is inactive and leaves the list when
    // destroyed.
    troll.AddComponent<Behaviour_EnemyReference>(false);
    EXPECT_EQ(manager.enemiesTransform(), (std::vector<Transform*>{&orc.transform(), &troll.transform()}));

    orcReference.SetEnabled(false);
    EXPECT_EQ(manager.enemiesTransform(), std::vector<Transform*>{&troll.transform()});
    troll.SetActive(false);
    EXPECT_EQ(manager.enemiesTransform(), std::vector<Transform*>{&troll.transform()});

    // Removed once on disable, the orc is asked for again when destroyed.
    engine().Destroy(orc);
    engine().Destroy(troll);
    Frames(1);
    EXPECT_TRUE(manager.enemiesTransform().empty());
    // One removal came from disabling the orc and one from destroying the troll. The orc's second
    // request finds nothing to remove, so it logs a warning and raises no event.
    EXPECT_EQ(removals, 2);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Cannot remove `Orc` because they don`t exist as enemy..."), 1u);
}

TEST_F(GameStateComponentsTest, AnIndestructibleRootSurvivesSceneLoads)
{
    Object& root = engine().CreateObject("root");
    Object& child = engine().CreateObject("child", &root);
    EXPECT_FALSE(root.SurvivesSceneLoads());
    // The component sits on the child but marks the topmost object, and does so at once, before a
    // frame runs.
    child.AddComponent<Behaviour_IndestructibleRoot>();
    EXPECT_TRUE(root.SurvivesSceneLoads());
}

TEST_F(GameStateComponentsTest, FpsUnlockTurnsVSyncOffAndSetsTheTarget)
{
    struct Case {
        bool automatic;
        int maxFps;
        int target;
    };
    // In automatic mode the display's 120 Hz wins over the maximum of 30. Otherwise the maximum is
    // passed on as it is, including 0.
    for (const Case c : {Case{true, 30, 120}, Case{false, 30, 30}, Case{false, 0, 0}}) {
        // Each case needs a fresh engine, since the previous one left VSync at 0 and the check for
        // 1 before the first frame would fail.
        Restart();
        engine().application().SetDisplayRefreshRate(120);
        engine().CreateObject("fps").AddComponent<Behaviour_FPSUnlock>(c.automatic, c.maxFps);
        EXPECT_EQ(engine().application().VSyncCount(), 1);
        Frames(1);
        EXPECT_EQ(engine().application().VSyncCount(), 0);
        EXPECT_EQ(engine().application().TargetFrameRate(), c.target);
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
