// The first game's clicker on an engine of its own, as the guide shows it tested.
#include <gtest/gtest.h>

#include "engine/standard_modules.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "examples/first_game/clicker.h"

namespace {

// A missing object or text gives "(none)", so a broken scene fails with a readable comparison
// instead of a null access.
std::string TotalLabel(Zorvikon::Engine& engine)
{
    Zorvikon::Object* total = engine.FindObject("Total");
    Zorvikon::Text* text = total ? total->GetComponent<Zorvikon::Text>() : nullptr;
    return text ? text->text : "(none)";
}

TEST(Clicker, ATapOnTheButtonCountsAndShows)
{
    Zorvikon::Engine engine;
    Zorvikon::AddStandardModules(engine);  // touch, keys, text, tweens, ...
    // The size is set before the scene loads, which puts the tap at (540, 960) in the exact centre
    // of the screen.
    Zorvikon::Screen::Of(engine).SetSize(1080, 1920);
    engine.scenes().Register("Clicker", FirstGame::BuildClickerScene);
    engine.scenes().LoadScene("Clicker");
    engine.Tick(0.1f);
    EXPECT_EQ(TotalLabel(engine), "Clicks: 0");

    auto& touch = Zorvikon::TouchInput::Of(engine);
    // Press and release both arrive before the next tick, so a tap that fits into one frame must
    // still count.
    touch.InjectDown(0, {540, 960});
    touch.InjectUp(0, {540, 960});
    engine.Tick(0.1f);

    EXPECT_EQ(engine.settings().GetInt(FirstGame::ClickCounter::kTotalKey), 1);
    EXPECT_EQ(TotalLabel(engine), "Clicks: 1");

    // Beside the button nothing counts.
    touch.InjectDown(0, {540, 400});
    touch.InjectUp(0, {540, 400});
    engine.Tick(0.1f);
    EXPECT_EQ(engine.settings().GetInt(FirstGame::ClickCounter::kTotalKey), 1);
}

TEST(Clicker, TheHelperClicksEveryThreeSecondsUntilItIsDisabled)
{
    Zorvikon::Engine engine;
    Zorvikon::AddStandardModules(engine);  // touch, keys, text, tweens, ...
    // The saved total has to be there before the scene loads, because the counter starts from it.
    engine.settings().SetInt(FirstGame::ClickCounter::kTotalKey, 40);
    engine.scenes().Register("Clicker", FirstGame::BuildClickerScene);
    engine.scenes().LoadScene("Clicker");
    // Clicks fall at 3 s and 6 s, taking 40 to 42. The extra 0.2 s keeps rounding in the summed
    // steps from missing the second one.
    for (int frame = 0; frame < 31; ++frame) engine.Tick(0.2f);  // 6.2 seconds

    auto* counter = engine.FindComponentOfType<FirstGame::ClickCounter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->Total(), 42);
    EXPECT_EQ(TotalLabel(engine), "Clicks: 42");

    engine.FindComponentOfType<FirstGame::AutoClicker>()->SetEnabled(false);
    // Another 6 s, enough for two more clicks if the helper were still running.
    for (int frame = 0; frame < 30; ++frame) engine.Tick(0.2f);
    EXPECT_EQ(counter->Total(), 42);
}

}  // namespace
