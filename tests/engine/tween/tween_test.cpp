// Tweens over exact frame times: values, easing, delays, time kinds, kill and dead targets.
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/tween/tweens.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Plays tweens through the engine's frames and compares the values they write with results worked
// out by hand. Most tests start a tween on the fixture's holder, advance a known number of frames,
// and look at the written value, the callbacks and the handle. The frame lengths set how far a
// tween has come, so changing one changes the expected values. Tweens are tied to a target, and
// several tests check what happens to them when that target is destroyed or killed by name of its
// owner.
class Holder : public Component {
public:
    float value = 0.0f;
};

// Starts a tween from inside a frame, as game code does.
class StartsTweenOnFirstFrame : public Component {
public:
    std::vector<float> steps;

protected:
    void OnFirstFrame() override
    {
        Tweens::Float(*this, 0.0f, 1.0f, 0.5f, [this](float v) { steps.push_back(v); }).SetEase(Ease::Linear);
    }
};

class TweenTest : public EngineTest {
protected:
    // Initialised after the EngineTest base, so the engine already exists when the holder is
    // created in it.
    Holder& holder = engine().CreateObject("holder").AddComponent<Holder>();
    // The setter keeps a pointer to the fixture and looks up the holder at each write, so it must
    // not outlive the test.
    Tweens::Setter<float> Write() { return [this](float v) { holder.value = v; }; }
};

TEST_F(TweenTest, LinearFloatStepsEachFrameAndEndsExactly)
{
    std::vector<float> seen;
    int completions = 0;
    Tweens::Float(holder, 2.0f, 3.0f, 1.0f, [&](float v) { seen.push_back(v); })
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completions; });
    Frames(6, 0.25f);
    // Quarter steps are exact in binary, so the floats can be compared directly. Six frames run
    // but four values arrive: nothing is written after the end.
    EXPECT_EQ(seen, (std::vector<float>{2.25f, 2.5f, 2.75f, 3.0f}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(engine()), 0);
}

TEST_F(TweenTest, DefaultEasingIsOutQuad)
{
    Tweens::Float(holder, 0.0f, 10.0f, 1.0f, Write());
    Frames(1, 0.5f);
    // Halfway through, OutQuad gives 1 - (1 - 0.5)^2 = 0.75, which is 7.5 of 10; a linear tween
    // would give 5.
    EXPECT_FLOAT_EQ(holder.value, 7.5f);
}

TEST_F(TweenTest, TweenMadeDuringAFrameCountsFromTheNextFrame)
{
    auto& starter = engine().CreateObject("starter").AddComponent<StartsTweenOnFirstFrame>();
    Frames(1, 0.25f);
    EXPECT_TRUE(starter.steps.empty());
    Frames(3, 0.25f);
    // The 0.25 s of the starting frame do not count. The next two frames give 0.25 / 0.5 = 0.5 and
    // then 1, and the fourth adds nothing.
    EXPECT_EQ(starter.steps, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(TweenTest, DelayWaitsBeforePlayingAndGameTimeStopsWithTheTimeScale)
{
    Tween tween = Tweens::Float(holder, 0.0f, 1.0f, 1.0f, Write()).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(1, 0.25f);
    EXPECT_FALSE(tween.IsPlaying());
    Frames(1, 0.25f);  // the delay is over: playing starts at its beginning
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(holder.value, 0.0f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(holder.value, 0.25f);
    engine().time().SetTimeScale(0.0f);
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(holder.value, 0.25f);
    // A time scale of 0 holds the tween where it is without ending it.
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale)
{
    engine().time().SetTimeScale(0.0f);
    Tweens::Float(holder, 0.0f, 1.0f, 1.0f, Write()).SetEase(Ease::Linear).SetUpdate(true);
    Frames(2, 0.25f);
    // Two frames of 0.25 s reach the middle although game time has not moved.
    EXPECT_FLOAT_EQ(holder.value, 0.5f);
}

TEST_F(TweenTest, KillStopsInPlaceOrCompletes)
{
    int completions = 0;
    Tween stopped = Tweens::Float(holder, 0.0f, 1.0f, 1.0f, Write()).SetEase(Ease::Linear);
    stopped.OnComplete([&] { ++completions; });
    Frames(1, 0.25f);
    stopped.Kill();
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(holder.value, 0.25f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(stopped.IsActive());

    Tween completed = Tweens::Float(holder, 5.0f, 9.0f, 1.0f, Write()).OnComplete([&] { ++completions; });
    // No frame has run since the tween was made, so the end value and the completion must both
    // come from this call itself.
    completed.Kill(true);
    EXPECT_EQ(holder.value, 9.0f);
    EXPECT_EQ(completions, 1);
    completed.Kill(true);  // a second kill of an ended tween does nothing
    EXPECT_EQ(completions, 1);
    Tween().Kill(true);    // nor does an empty handle
}

TEST_F(TweenTest, TweenOfADestroyedTargetStopsWithoutCompleting)
{
    int steps = 0;
    int completions = 0;
    Tween tween = Tweens::Float(holder, 0.0f, 1.0f, 1.0f, [&](float) { ++steps; }).OnComplete([&] { ++completions; });
    Frames(1, 0.25f);
    engine().Destroy(holder.object());  // gone at the end of the next frame
    Frames(5, 0.25f);
    // One step comes before Destroy and one in the frame that still has the object; the remaining
    // four frames add none.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens)
{
    Holder& other = engine().CreateObject("other").AddComponent<Holder>();
    Tweens::Float(holder, 0.0f, 1.0f, 1.0f, Write());
    // The durations differ so that neither tween depends on the other's end; the kill below must
    // count and complete both.
    Tweens::Float(holder, 0.0f, 1.0f, 2.0f, Write());
    Tween kept = Tweens::Float(other, 0.0f, 1.0f, 1.0f, [&other](float v) { other.value = v; });
    EXPECT_EQ(Tweens::Kill(holder, true), 2);
    EXPECT_EQ(holder.value, 1.0f);
    EXPECT_TRUE(kept.IsActive());
}

TEST_F(TweenTest, DelayedCallsRunInGameOrRealTime)
{
    engine().time().SetTimeScale(0.5f);
    std::vector<std::string> order;
    Tweens::DelayedCall(0.5f, [&] { order.push_back("real"); }).SetUpdate(true);
    Tweens::DelayedCall(0.5f, [&] { order.push_back("game"); });
    // Four frames give 0.4 s real and 0.2 s game time. The fifth brings real time to 0.5, and
    // after ten frames in all game time is there too.
    Frames(4, 0.1f);
    EXPECT_TRUE(order.empty());
    Frames(1, 0.1f);  // 0.5 real seconds
    EXPECT_EQ(order, (std::vector<std::string>{"real"}));
    Frames(5, 0.1f);  // 0.5 game seconds
    EXPECT_EQ(order, (std::vector<std::string>{"real", "game"}));
}

TEST_F(TweenTest, DelayedCallsApartBothFireAndTheLaterTweenReplacesTheFirst)
{
    // The progress bar's pattern: each update schedules a real-time call that stops the
    // previous tween where it is and starts a new one from the current value.
    Tween running;
    std::vector<float> targets;
    auto schedule = [&](float target) {
        // The target is copied because the call runs long after schedule has returned. The running
        // tween is shared by reference, so a later call stops what an earlier one started.
        Tweens::DelayedCall(0.5f, [&, target] {
            running.Kill();
            targets.push_back(target);
            // The start value is read when the call fires, not when it is scheduled, so the new
            // tween goes on from where the old one stopped.
            running = Tweens::Float(holder, holder.value, target, 1.0f, Write());
        }).SetUpdate(true);
    };
    // This call is due at 0.5 s. The next is scheduled at 0.3 s and due at 0.8 s, so 0.7 s still
    // shows one target and the frame after it shows both.
    schedule(0.4f);
    Frames(3, 0.1f);
    schedule(0.8f);
    Frames(2, 0.1f);
    EXPECT_EQ(targets, (std::vector<float>{0.4f}));
    Frames(2, 0.1f);
    EXPECT_EQ(targets, (std::vector<float>{0.4f}));
    Frames(1, 0.1f);
    EXPECT_EQ(targets, (std::vector<float>{0.4f, 0.8f}));
    float whereTheFirstStopped = holder.value;
    EXPECT_GT(whereTheFirstStopped, 0.0f);
    EXPECT_LT(whereTheFirstStopped, 0.4f);
    Frames(20, 0.1f);
    EXPECT_EQ(holder.value, 0.8f);
    EXPECT_EQ(Tweens::ActiveCount(engine()), 0);
}

TEST_F(TweenTest, ADelayedCallIsPlayingWhileItWaitsAndStepsOnlyWithAnOnStep)
{
    int steps = 0;
    int calls = 0;
    Tween quiet = Tweens::DelayedCall(0.3f, [&] { ++calls; });
    Tweens::DelayedCall(0.3f, [&] { ++calls; }).OnStep([&] { ++steps; });
    // Not playing until a frame has advanced it; after that, waiting counts as playing.
    EXPECT_FALSE(quiet.IsPlaying());
    Frames(1, 0.1f);
    EXPECT_TRUE(quiet.IsPlaying());
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(calls, 0);
    Frames(2, 0.1f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(steps, 3);  // the last with the call
    EXPECT_FALSE(quiet.IsActive());
}

TEST_F(TweenTest, OwnedDelayedCallIsDroppedWithItsOwner)
{
    int calls = 0;
    Tweens::DelayedCall(holder, 0.2f, [&] { ++calls; });
    // Destroys the component and not its object: being the owner of the call is enough for it to
    // be dropped.
    engine().Destroy(holder);
    Frames(5, 0.1f);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, TransformTweensReachTheirEnds)
{
    Object& parent = engine().CreateObject("parent");
    parent.transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    Object& child = engine().CreateObject("child", &parent);
    Tweens::Move(child.transform(), {0.0f, 5.0f, 0.0f}, 1.0f);
    Tweens::Scale(parent.transform(), {2.0f, 2.0f, 2.0f}, 0.5f).SetDelay(1.0f);
    Tweens::RotateEuler(child.transform(), {0.0f, 90.0f, 0.0f}, 1.0f).SetEase(Ease::InOutSine);
    // The frames cover 2.5 s: the move and the rotation end at 1 s, and the scale plays from 1 s
    // to 1.5 s.
    Frames(10, 0.25f);
    EXPECT_EQ(parent.transform().LocalScale(), glm::vec3(2.0f));
    // The move ended before the parent grew, so the world position then scaled with it.
    EXPECT_NEAR(child.transform().LocalPosition().y, 5.0f, 1e-5f);
    glm::quat expected(glm::radians(glm::vec3(0.0f, 90.0f, 0.0f)));
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(child.transform().Rotation(), expected)), 1.0f, 1e-5f);

    Tweens::MoveLocal(child.transform(), {1.0f, 1.0f, 1.0f}, 0.5f);
    Frames(2, 0.25f);
    EXPECT_EQ(child.transform().LocalPosition(), glm::vec3(1.0f));
}

TEST_F(TweenTest, ToReadsItsStartWhenPlayingBegins)
{
    holder.value = 1.0f;
    Tweens::To<float>(holder, [this] { return holder.value; }, Write(), 3.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    holder.value = 2.0f;  // changed during the delay: the tween starts from here
    Frames(3, 0.25f);
    // The delay ends after two frames, and the third gives 2 + (3 - 2) * 0.25 = 2.25. A start read
    // when the tween was made would give 1.5.
    EXPECT_FLOAT_EQ(holder.value, 2.25f);
}

TEST_F(TweenTest, VectorAndColourTweensBlendEveryComponent)
{
    glm::vec2 position{0.0f};
    Color colour = Color::White();
    Tweens::Value(holder, glm::vec2(0.0f), glm::vec2(4.0f, -8.0f), 1.0f, [&](glm::vec2 v) { position = v; })
        .SetEase(Ease::Linear);
    Tweens::Value(holder, Color::White(), Color::Clear(), 1.0f, [&](Color c) { colour = c; }).SetEase(Ease::Linear);
    Frames(1, 0.25f);
    EXPECT_EQ(position, glm::vec2(1.0f, -2.0f));
    // A quarter of the way from white to clear takes 0.25 off the alpha as well as off the three
    // colour parts.
    EXPECT_EQ(colour, (Color{0.75f, 0.75f, 0.75f, 0.75f}));
}

TEST_F(TweenTest, BadSecondsCountAsZeroWithAWarning)
{
    Tweens::Float(holder, 0.0f, 1.0f, NAN, Write()).SetDelay(-1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A tween duration must be a number of seconds of at least 0; 0 is used."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A tween delay must be a number of seconds of at least 0; 0 is used."));
    // With the duration and the delay both taken as 0, a single frame is enough to reach the end
    // value.
    Frames(1, 0.1f);
    EXPECT_EQ(holder.value, 1.0f);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens)
{
    // Declared outside the callbacks because they capture it by reference and run during later
    // frames.
    Tween second;
    Tween first = Tweens::Float(holder, 0.0f, 1.0f, 0.25f, Write()).OnComplete([&] {
        second = Tweens::Float(holder, 1.0f, 0.0f, 0.25f, Write());
        second.OnStep([&] { second.Kill(); });
    });
    Frames(1, 0.25f);
    // The second tween starts inside this frame's completion and counts from the next, so the end
    // value of the first is still in place.
    EXPECT_EQ(holder.value, 1.0f);
    EXPECT_TRUE(second.IsActive());
    Frames(1, 0.25f);
    EXPECT_EQ(holder.value, 0.0f);
    EXPECT_FALSE(second.IsActive());
}

}  // namespace
}  // namespace Zorvikon::Testing
