// Kept effect copies: a finished float is played again from its start instead of a new copy,
// a copy still playing is never taken, and a copy taken back draws over its siblings.
#include "game/effect_pool.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/float_away.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Glowpost {
namespace {

// A half-second float is spawned through a pool, run for a chosen number of frames, and then
// spawned again to see whether the same object comes back. Sixty frames make a second, so a copy
// is still playing after 10 or 15 frames and over after 40. Reuse is judged by object address, by
// the pool's size and by the parent's list of children. The half-transparent start colour lets a
// test tell a restored alpha from one merely reset to 1.
constexpr Color kStart{1.0f, 0.0f, 0.0f, 0.5f};
constexpr glm::vec2 kHome{0.0f, 50.0f};

class EffectPoolTest : public Testing::EngineTest {
protected:
    EffectPoolTest()
    {
        Engine::BuildScope build(engine());
        parent = &engine().CreateObject("Effects");
        other = &engine().CreateObject("Other Effects");
    }

    // Half a second of float, 100 units up, no drift.
    static ObjectTemplate Spark(bool floats = true)
    {
        // The flag is captured by value because the builder runs when a copy is made, after this
        // function has returned.
        return ObjectTemplate("Spark", [floats](Object& root) {
            root.AddComponent<RectTransform>().anchoredPosition = kHome;
            root.AddComponent<Image>().color = kStart;
            if (!floats) return;
            auto& floating = root.AddComponent<Behaviour_GLP_FloatAway>();
            floating._lifetime = 0.5f;
            floating._rise = 100.0f;
        });
    }

    static glm::vec2 PlaceOf(const Object& copy) { return copy.GetComponent<RectTransform>()->anchoredPosition; }
    static Color ColorOf(const Object& copy) { return copy.GetComponent<Image>()->color; }

    Object* parent = nullptr;
    Object* other = nullptr;
};

TEST_F(EffectPoolTest, AFinishedCopyFloatsAgainFromItsStartInsteadOfANewCopy)
{
    EffectPool pool;
    const ObjectTemplate spark = Spark();
    Object& first = pool.Spawn(engine(), spark, *parent, {1.0f, 2.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The second round shows that a copy already reused once can fade, finish and be taken again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Frames(15);  // a quarter of a second: on its way, fading
        EXPECT_GT(PlaceOf(first).y, kHome.y);
        EXPECT_LT(ColorOf(first).a, kStart.a);
        // These bring the round to 45 frames, or 0.75 seconds, past the lifetime of 0.5.
        Frames(30);
        EXPECT_FALSE(first.ActiveSelf()) << "over: hidden, not destroyed";
        ASSERT_EQ(parent->Children().size(), 1u);

        Object& again = pool.Spawn(engine(), spark, *parent, {3.0f, 4.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        ASSERT_EQ(&again, &first);
        EXPECT_TRUE(again.ActiveSelf());
        // The anchored position returns to the template's, while the transform takes the position
        // given to this spawn. Without the reset, a reused copy would start where its last float
        // ended, already faded.
        EXPECT_EQ(PlaceOf(again), kHome);
        EXPECT_EQ(ColorOf(again), kStart);
        EXPECT_EQ(again.transform().Position(), glm::vec3(3.0f, 4.0f, 0.0f));
    }
    EXPECT_EQ(pool.Size(), 1u);
}

TEST_F(EffectPoolTest, ACopyStillPlayingIsNotTakenAndATakenCopyDrawsOverItsSiblings)
{
    EffectPool pool;
    const ObjectTemplate spark = Spark();
    Object& first = pool.Spawn(engine(), spark, *parent);
    // Ten frames are a sixth of a second, so the first copy is still floating and the next spawn
    // has to make another.
    Frames(10);
    Object& second = pool.Spawn(engine(), spark, *parent);
    EXPECT_NE(&second, &first);
    Object& elsewhere = pool.Spawn(engine(), spark, *other);
    EXPECT_EQ(elsewhere.Parent(), other);
    EXPECT_EQ(pool.Size(), 3u);

    // After a further second all three copies are over. Of the two finished ones under this parent
    // the earlier is taken, and it moves behind its sibling in the child list, while the other
    // stays hidden.
    Frames(60);
    Object& taken = pool.Spawn(engine(), spark, *parent);
    EXPECT_EQ(&taken, &first);
    EXPECT_EQ(parent->Children(), (std::vector<Object*>{&second, &first})) << "drawn last, as a new copy would be";
    EXPECT_TRUE(taken.GetComponent<Behaviour_GLP_FloatAway>()->IsPlaying());
    EXPECT_FALSE(second.ActiveSelf());
}

TEST_F(EffectPoolTest, DestroyedCopiesAreForgottenAndCopiesThatNeverEndAreNotTaken)
{
    EffectPool pool;
    Object& gone = pool.Spawn(engine(), Spark(), *parent);
    // The copy has finished and would be the next one reused, so the pool has to notice that it
    // was destroyed. The reference must not be used after the destruction.
    Frames(40);
    engine().Destroy(gone);
    Frames(1);
    Object& fresh = pool.Spawn(engine(), Spark(), *parent);
    EXPECT_TRUE(fresh.ActiveSelf());
    EXPECT_EQ(pool.Size(), 1u);

    // Without a float nothing ends it, so each spawn is a copy of its own.
    EffectPool still;
    Object& one = still.Spawn(engine(), Spark(false), *other);
    // The same wait would have ended a floating copy, so the new object below is due to the
    // missing float and not to a lack of time.
    Frames(40);
    EXPECT_NE(&still.Spawn(engine(), Spark(false), *other), &one);
    EXPECT_EQ(still.Size(), 2u);
}

TEST_F(EffectPoolTest, AFloatOutsideAPoolStillRemovesItsObject)
{
    // A handle is held instead of a reference because the float destroys this object when it ends,
    // and a handle can then be tested for being empty.
    Handle<Object> copy(engine().Instantiate(Spark(), parent));
    Frames(2);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->GetComponent<Behaviour_GLP_FloatAway>()->IsPlaying()) << "started at its first frame";
    Frames(40);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(parent->Children().empty());
}

}  // namespace
}  // namespace Zorvikon::Glowpost
