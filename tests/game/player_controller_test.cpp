// The selfie controller: the frame-by-frame cooldown, dropped taps, a zero cooldown and the
// tracking of the current upgrade.
#include <memory>
#include <vector>

#include "game/player_controller.h"
#include "game/upgrade_order.h"
#include "tests/game/test_support.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using Glowpost::Behaviour_GLP_PlayerController;
using Glowpost::Manager_GLP_UpgradeOrder;

// A tap starts a selfie, the frame time fills its cooldown, and a full cooldown raises the
// finished channel with the quantity of the current upgrade. The fixture queues taps and lets an
// input-phase handler deliver them, so they reach the controller at the same point of a frame as
// real input would. The upgrade comes from the upgrade order component at first and from the
// upgrade index channel afterwards. Most tests run one frame before tapping, since the controller
// finishes its setup at the end of the first frame.
class PlayerControllerTest : public EngineTest {
protected:
    PlayerControllerTest() { Build(); }

    void Build()
    {
        Engine::BuildScope scope(engine());
        auto& order = engine().CreateObject("Upgrade Order").AddComponent<Manager_GLP_UpgradeOrder>();
        // The quantities 1, 2 and 3 differ so that the value carried by a finished selfie tells
        // which upgrade was current.
        order._upgrades = {MakeItem("look_0", 1.0f), MakeItem("look_1", 2.0f), MakeItem("look_2", 3.0f)};
        order._currentUpgradeIndex = upgradeIndexVariable;
        auto& player = engine().CreateObject("Player").AddComponent<Behaviour_GLP_PlayerController>();
        player._selfieCooldown = cooldown;
        player.onUpgrade = upgradeIndex;
        player.onLikeStart = likeStart;
        player.onWaitingLike = waitingLike;
        player.onLike = like;
        controller = &player;
        // The loop counts down to zero, so taps are delivered once and later frames get none until
        // a test asks for more.
        engine().AddPhaseHandler(FramePhase::Input, [this] {
            for (; pendingTaps > 0; --pendingTaps) controller->TryToLike();
        });
    }

    // Taps during the input step of the next frame.
    void TapInNextFrame(int taps = 1, float seconds = 0.25f)
    {
        pendingTaps = taps;
        engine().Tick(seconds);
    }

    std::shared_ptr<FloatVariable> cooldown = std::make_shared<FloatVariable>(1.0f);
    // The chain starts at index 1, look_1 with quantity 2, rather than at the first entry, so a
    // controller that ignored the index would be noticed.
    std::shared_ptr<IntVariable> upgradeIndexVariable = std::make_shared<IntVariable>(1);
    std::shared_ptr<IntChannel> upgradeIndex = std::make_shared<IntChannel>("upgrade index");
    std::shared_ptr<VoidChannel> likeStart = std::make_shared<VoidChannel>("selfie started");
    std::shared_ptr<FloatChannel> waitingLike = std::make_shared<FloatChannel>("selfie progress", 0);
    std::shared_ptr<FloatChannel> like = std::make_shared<FloatChannel>("selfie finished", 0);
    Behaviour_GLP_PlayerController* controller = nullptr;
    int pendingTaps = 0;
};

TEST_F(PlayerControllerTest, TheCooldownFillsOncePerFrameAndFinishesOnTheFirstFullCheck)
{
    Frames(1);
    Heard<void> starts(*likeStart);
    Heard<float> progress(*waitingLike);
    Heard<float> finished(*like);

    // The tap's own frame adds twice: inside the tap and at that frame's end.
    struct Step {
        std::vector<float> progress;
        int finished;
    };
    // With a length of 1 and frames of 0.25 the time reads 0.5, 0.75 and 1.0 after three frames.
    // The fullness check comes before the next addition, so the finish is raised in the fourth
    // frame and without a further progress value.
    const std::vector<Step> afterEachFrame = {
        {{0.25f, 0.5f}, 0},
        {{0.25f, 0.5f, 0.75f}, 0},
        {{0.25f, 0.5f, 0.75f, 1.0f}, 0},
        {{0.25f, 0.5f, 0.75f, 1.0f}, 1},
    };
    for (std::size_t frame = 0; frame < afterEachFrame.size(); ++frame) {
        if (frame == 0)
            TapInNextFrame();
        else
            Frames(1, 0.25f);
        EXPECT_EQ(progress.values, afterEachFrame[frame].progress) << "after frame " << frame + 1;
        EXPECT_EQ(finished.raises, afterEachFrame[frame].finished) << "after frame " << frame + 1;
    }
    EXPECT_EQ(starts.raises, 1);
    EXPECT_EQ(finished.values, std::vector<float>{2.0f});  // the current upgrade's quantity
    EXPECT_FALSE(controller->isLiking());
    EXPECT_EQ(controller->currentTime(), 0.0f);
}

TEST_F(PlayerControllerTest, TapsDuringASelfieAreDroppedNotQueued)
{
    Frames(1);
    Heard<void> starts(*likeStart);
    Heard<float> finished(*like);
    TapInNextFrame();
    TapInNextFrame(2);
    // A selfie needs four frames here, so eight more leave room for a queued second one to finish
    // and be counted.
    Frames(8, 0.25f);
    EXPECT_EQ(starts.raises, 1);
    EXPECT_EQ(finished.raises, 1);
}

TEST_F(PlayerControllerTest, AZeroCooldownFinishesInsideTheTapWithoutProgress)
{
    // A negative length behaves like zero: the first check already finds the cooldown full, so
    // start and finish are both raised within TryToLike and no time is added.
    for (float length : {0.0f, -1.0f}) {
        cooldown->SetValue(length);
        Frames(1);
        Heard<void> starts(*likeStart);
        Heard<float> progress(*waitingLike);
        Heard<float> finished(*like);
        controller->TryToLike();
        EXPECT_EQ(starts.raises, 1) << length;
        EXPECT_EQ(finished.raises, 1) << length;
        EXPECT_TRUE(progress.values.empty()) << length;
        EXPECT_FALSE(controller->isLiking()) << length;
    }
}

TEST_F(PlayerControllerTest, TheCooldownIsReadAgainAtEveryCheck)
{
    Frames(1);
    Heard<float> finished(*like);
    TapInNextFrame();  // 0.25, then 0.5 at the end of the frame
    // The time is 0.5 now, so the next check finds the shorter cooldown full. A length remembered
    // from the tap would have needed two frames more.
    cooldown->SetValue(0.5f);
    Frames(1, 0.25f);
    EXPECT_EQ(finished.raises, 1);
}

TEST_F(PlayerControllerTest, ATapMadeByAFinishedSelfieListenerIsIgnored)
{
    cooldown->SetValue(0.0f);
    Frames(1);
    Heard<void> starts(*likeStart);
    // With a zero cooldown an accepted tap would finish at once and raise this channel again,
    // without end. The controller has to stay busy until its listeners have returned.
    like->Register(FloatChannel::Callback([this] { controller->TryToLike(); }));
    controller->TryToLike();
    EXPECT_EQ(starts.raises, 1);
    EXPECT_FALSE(controller->isLiking());
}

TEST_F(PlayerControllerTest, FollowsTheUpgradeIndexFromTheEndOfTheFirstFrame)
{
    cooldown->SetValue(0.0f);
    upgradeIndex->Raise(0);  // before the registration: not seen, only replayed
    Heard<float> finished(*like);
    Frames(1);
    ASSERT_NE(controller->currentUpgrade(), nullptr);
    EXPECT_EQ(controller->currentUpgrade()->id, "look_0");  // the replayed index

    upgradeIndex->Raise(2);
    EXPECT_EQ(controller->currentUpgrade()->id, "look_2");
    // The chain has indices 0 to 2, so 3 is the first one outside. It must neither clear nor clamp
    // the current upgrade, and the selfie below still carries the quantity 3 of look_2.
    upgradeIndex->Raise(3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Upgrade index 3 is outside the upgrade chain; the current upgrade stays."));
    EXPECT_EQ(controller->currentUpgrade()->id, "look_2");
    controller->TryToLike();
    EXPECT_EQ(finished.values, std::vector<float>{3.0f});
}

TEST_F(PlayerControllerTest, ATapInTheFirstFrameKeepsTheUpgradeRegistration)
{
    // The tap arrives in the input phase, before the end-of-frame registration. Starting a selfie
    // must not cancel that pending step, or the index raised below would go unheard.
    TapInNextFrame(1, 0.25f);
    EXPECT_TRUE(controller->isLiking());
    upgradeIndex->Raise(2);
    EXPECT_EQ(controller->currentUpgrade()->id, "look_2");
}

TEST_F(PlayerControllerTest, ADeactivationDuringASelfieDoesNotLeaveTheControllerBusy)
{
    Frames(1);
    TapInNextFrame();
    // The deactivation interrupts a half-filled cooldown. If the busy state survived it, the next
    // tap would be dropped and the start count would stay at 0.
    controller->object().SetActive(false);
    controller->object().SetActive(true);
    Heard<void> starts(*likeStart);
    Heard<float> finished(*like);
    TapInNextFrame();
    // Together with the tap's frame this is five frames, one more than a fresh selfie needs.
    Frames(4, 0.25f);
    EXPECT_EQ(starts.raises, 1);
    EXPECT_EQ(finished.raises, 1);
}

}  // namespace
}  // namespace Zorvikon::Testing
