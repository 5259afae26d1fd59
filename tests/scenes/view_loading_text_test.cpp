// "Loading" with one to four dots in turn, one step every dot time.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "scenes/view_loading_text.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using LoadingTextTest = EngineTest;

TEST_F(LoadingTextTest, TheDotsCycleFromOneToFour)
{
    Handle<Text> text;
    {
        Engine::BuildScope build(engine());
        Object& object = engine().CreateObject("Loading");
        text = object.AddComponent<Text>();
        object.AddComponent<View_LoadingText>().dotTime = 0.25f;
    }
    std::vector<std::string> seen;
    for (int step = 0; step < 6; ++step) {
        // The first tick passes no time and shows the starting single dot. Each later tick passes
        // exactly one dot time, so six ticks give 1, 2, 3, 4, 1 and 2 dots.
        engine().Tick(step == 0 ? 0.0f : 0.25f);
        seen.push_back(text->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading....", "Loading.",
                                              "Loading.."}));
}

TEST_F(LoadingTextTest, ADotTimeThatIsNotANumberShowsOneStep)
{
    Handle<Text> text;
    {
        Engine::BuildScope build(engine());
        Object& object = engine().CreateObject("Loading");
        text = object.AddComponent<Text>();
        object.AddComponent<View_LoadingText>().dotTime = std::numeric_limits<float>::quiet_NaN();
    }
    // Comparisons with NaN are false, so a dot time like this gives no usable moment for the next
    // step. After ten frames the text must still be at its first step, with one warning in all and
    // not one per frame.
    Frames(10);
    EXPECT_EQ(text->text, "Loading.");
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
