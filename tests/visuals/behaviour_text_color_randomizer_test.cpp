// Text colours cycle in list order: the first shown first, then each in turn at the speed,
// back to the first after the last; an empty list leaves the text alone.
#include <vector>

#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"
#include "visuals/behaviour_text_color_randomizer.h"

namespace Zorvikon::Testing {
namespace {

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 0.5f};

using TextColorRandomizerTest = EngineTest;

TEST_F(TextColorRandomizerTest, ColoursCycleInListOrderStartingWithTheFirst)
{
    Object& label = engine().CreateObject("Title");
    auto& text = label.AddComponent<Text>();
    auto& cycle = label.AddComponent<Behaviour_TextColorRandomizer>();
    cycle.colorRange = {kRed, kGreen, kBlue};
    cycle.switchSpeed = 2.0f;  // each change takes half a second
    std::vector<int> ids{cycle.currentColorID};
    engine().Tick(0.0f);
    EXPECT_EQ(text.color, kRed);
    for (int i = 0; i < 40; ++i) {
        Frames(1, 0.125f);
        if (cycle.currentColorID != ids.back()) ids.push_back(cycle.currentColorID);
        EXPECT_GE(text.color.r, 0.0f);
        EXPECT_LE(text.color.r, 1.0f);
    }
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1}));
    EXPECT_EQ(text.color, cycle.currentColor);
}

TEST_F(TextColorRandomizerTest, AnEmptyListLeavesTheTextAlone)
{
    Object& label = engine().CreateObject("Title");
    auto& text = label.AddComponent<Text>();
    text.color = kGreen;
    label.AddComponent<Behaviour_TextColorRandomizer>();
    Frames(10);
    EXPECT_EQ(text.color, kGreen);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "needs a text and colours"), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
