// The clip player: the default clip, speeds, looping and one-shot clips, refused names.
#include <vector>

#include "engine/animation/clip_player.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Plays a one-second clip on a lamp object and records each time the clip is sampled at, so the
// tests can compare whole sequences of poses. Player sets the clip up on an inactive lamp;
// activating the lamp afterwards starts playback, and Frames moves it on.
class ClipPlayerTest : public EngineTest {
protected:
    Object& lamp = engine().CreateObject("lamp");
    std::vector<float> poses;

    ClipPlayer& Player(bool loop)
    {
        // The lamp has to be inactive before the player is added, so a test can still change the
        // speed before the default clip starts.
        lamp.SetActive(false);
        auto& player = lamp.AddComponent<ClipPlayer>();
        player.AddClip({"Glow", 1.0f, loop, [this](float seconds) { poses.push_back(seconds); }});
        player.SetDefaultClip("Glow");
        return player;
    }
};

TEST_F(ClipPlayerTest, TheDefaultClipPlaysWhenEnabledAtItsSpeedAndLoops)
{
    ClipPlayer& player = Player(true);
    player.State("Glow")->speed = 2.0f;
    lamp.SetActive(true);
    EXPECT_TRUE(player.IsPlaying("Glow"));
    Frames(3, 0.25f);
    // The first 0.0 is the starting pose. Each frame then moves 0.25 * 2 = 0.5 seconds, and
    // reaching 1.0 wraps to 0.0.
    EXPECT_EQ(poses, (std::vector<float>{0.0f, 0.5f, 0.0f, 0.5f}));
    player.State("Glow")->speed = -1.0f;
    Frames(1, 0.75f);
    // Backwards from 0.5 by 0.75 gives -0.25, which wraps to 0.75.
    EXPECT_EQ(poses.back(), 0.75f);
}

TEST_F(ClipPlayerTest, AOneShotClipStopsAtItsEnd)
{
    ClipPlayer& player = Player(false);
    lamp.SetActive(true);
    Frames(3, 0.4f);
    // The third frame would reach 1.2, so the clip is held at its end, 1.0, and stops.
    EXPECT_EQ(poses, (std::vector<float>{0.0f, 0.4f, 0.8f, 1.0f}));
    EXPECT_FALSE(player.IsPlaying());
    Frames(1, 0.4f);
    EXPECT_EQ(poses.size(), 4u);
    EXPECT_TRUE(player.Play());
    EXPECT_TRUE(player.IsPlaying("Glow"));
}

TEST_F(ClipPlayerTest, NamesWithoutAClipAreRefusedWithAnError)
{
    ClipPlayer& player = Player(true);
    lamp.SetActive(true);
    EXPECT_EQ(player.State("Wave"), nullptr);
    EXPECT_FALSE(player.Play("Wave"));
    EXPECT_TRUE(player.IsPlaying("Glow"));
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "has no clip \"Wave\""), 2u);
}

}  // namespace
}  // namespace Zorvikon::Testing
