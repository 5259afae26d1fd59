// Colour sequences: in order they stop after the last colour or loop after the wait; at
// random they never repeat the current colour; and the degenerate lists neither hang nor
// read past the end.
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"
#include "visuals/behaviour_material_color_tween.h"

namespace Zorvikon::Testing {
namespace {

// Runs colour cyclers over rows of crates in short fixed frames and compares what the crates show
// with the configured sequence. Cycler builds a row whose component starts by itself once time
// moves, and Settled advances that time and turns the shown colours into a list, so the tests can
// compare whole sequences. A test sets _loop or _randomize on the returned component before its
// first frame. Where several cases share one engine, the row is destroyed between them.
constexpr Color kRed{0.9f, 0.2f, 0.2f, 1.0f};
constexpr Color kGreen{0.2f, 0.9f, 0.3f, 1.0f};
constexpr Color kBlue{0.2f, 0.3f, 0.9f, 1.0f};

class MaterialColorTweenTest : public EngineTest {
protected:
    Behaviour_MaterialColorTween& Cycler(std::vector<Color> colors, int renderers = 2)
    {
        Object& row = engine().CreateObject("Crates");
        // The fields are filled after the component is added, so the sequence has to begin in a
        // later frame. Callers use the same gap to set _loop or _randomize.
        auto& cycler = row.AddComponent<Behaviour_MaterialColorTween>();
        for (int i = 0; i < renderers; ++i) {
            auto& crate = engine().CreateObject("Crate", &row).AddComponent<MeshRenderer>();
            crate.material.color = Color::White();
            cycler._renderers.emplace_back(&crate);
        }
        cycler._colors = std::move(colors);
        cycler._tweenTime = 0.1f;
        cycler._waitTime = 0.2f;
        cycler._startChangeOnStart = true;
        return cycler;
    }

    // The colours the crates settled on, in order, over that many 0.05 s frames.
    std::vector<Color> Settled(const Behaviour_MaterialColorTween& cycler, int frames)
    {
        // Needs a cycler with at least one renderer, because the first crate's colour is read in
        // each frame.
        std::vector<Color> settled;
        for (int i = 0; i < frames; ++i) {
            Frames(1, 0.05f);
            const Color now = cycler._renderers.front()->material.color;
            for (const auto& crate : cycler._renderers) EXPECT_EQ(crate->material.color, now);
            // _currentColor is the target of the tween, so a crate still on its way shows some
            // other colour and is not counted. The exact comparison relies on the tween ending on
            // the target itself, not merely near it.
            const bool arrived = now == cycler._currentColor;
            // The crates hold a colour through the wait, so several frames in a row read the same
            // one; comparing with the last entry adds it once instead of once a frame.
            if (arrived && (settled.empty() || !(settled.back() == now))) settled.push_back(now);
        }
        return settled;
    }
};

TEST_F(MaterialColorTweenTest, InOrderItStopsAfterTheLastColourOrLoops)
{
    const struct {
        bool loop;
        std::vector<Color> expected;
    } cases[] = {
        {false, {kRed, kGreen, kBlue}},
        {true, {kRed, kGreen, kBlue, kRed, kGreen}},
    };
    // The fifth colour sets out at about 4 x 0.35 = 1.4 s and arrives at about 1.5 s. The 32
    // frames end at 1.6 s, before a sixth could arrive near 1.85 s.
    for (const auto& c : cases) {
        auto& cycler = Cycler({kRed, kGreen, kBlue});
        cycler._loop = c.loop;
        // A change about every 0.35 s (the tween, the wait, the frames between): 32 frames
        // of 0.05 s see five.
        EXPECT_EQ(Settled(cycler, 32), c.expected) << (c.loop ? "looping" : "once");
        // A running sequence is either tweening or waiting on its next ChangeColor call, so both
        // being false means that it has ended.
        EXPECT_EQ(cycler.IsCallPending("ChangeColor") || cycler._tween.IsActive(), c.loop);
        // Destruction takes effect at the end of a frame, so one is run before the next case
        // builds its row.
        engine().Destroy(cycler.object());
        Frames(1);
    }
}

TEST_F(MaterialColorTweenTest, AChangeAskedAfterTheSequenceEndedStartsAgainAtTheFirst)
{
    auto& cycler = Cycler({kRed, kGreen});
    // Twenty frames make 1 s, enough for two changes of about 0.35 s each; the returned list is
    // not needed.
    Settled(cycler, 20);
    // The id is the position of the next colour to show, so after the last of two it stands at 2,
    // one past the end.
    EXPECT_EQ(cycler._currentColorID, 2);
    cycler.ChangeColor();
    // The target changes within the call itself, with no frame in between: position 0 is taken and
    // the id moves on to 1.
    EXPECT_EQ(cycler._currentColor, kRed);
    EXPECT_EQ(cycler._currentColorID, 1);
}

TEST_F(MaterialColorTweenTest, AtRandomItNeverRepeatsTheCurrentColour)
{
    auto& cycler = Cycler({kRed, kGreen, kBlue});
    cycler._randomize = true;
    const std::vector<Color> settled = Settled(cycler, 200);
    // 200 frames are 10 s, room for about 28 changes at 0.35 s each; more than 15 shows that the
    // picking did not stop early.
    ASSERT_GT(settled.size(), 15u);
    for (std::size_t i = 1; i < settled.size(); ++i) EXPECT_FALSE(settled[i] == settled[i - 1]);
    EXPECT_TRUE(cycler.IsCallPending("ChangeColor") || cycler._tween.IsActive());
}

TEST_F(MaterialColorTweenTest, DegenerateListsNeitherHangNorReadPastTheEnd)
{
    // With one colour, or only equal ones, no pick can differ from the current colour, so picking
    // again until it differs would never finish.
    const struct {
        const char* what;
        std::vector<Color> colors;
        bool randomize;
        int renderers;
        Color shown;        // the crates' colour afterwards (white: untouched)
        std::size_t warnings;
    } cases[] = {
        {"one colour at random", {kRed}, true, 2, kRed, 0},
        {"equal colours at random", {kGreen, kGreen}, true, 2, kGreen, 0},
        {"no colours", {}, false, 2, Color::White(), 1},
        {"no colours at random", {}, true, 2, Color::White(), 1},
        {"no renderers", {kRed, kBlue}, false, 0, Color::White(), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        auto& cycler = Cycler(c.colors, c.renderers);
        cycler._randomize = c.randomize;
        Frames(20, 0.05f);  // several rounds of picking at random
        // With no renderers this loop has nothing to check, and that case rests on the warning
        // count alone.
        for (const auto& crate : cycler._renderers) EXPECT_EQ(crate->material.color, c.shown);
        // One warning for the whole second of frames: a list that cannot be used is reported once,
        // not in each frame.
        EXPECT_EQ(log.CountOf(LogLevel::Warning), c.warnings);
        engine().Destroy(cycler.object());
        Frames(1);
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
