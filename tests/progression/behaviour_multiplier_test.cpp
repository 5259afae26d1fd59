// The multiplier: each change announced once with its value, no bounds, no numberless value.
#include <limits>
#include <vector>

#include "progression/behaviour_multiplier.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Two listeners record what the multiplier raises: `heard` keeps each announced value in order and
// `stops` counts the stop events. The tests call the multiplier directly and check both its value
// and these records, without running a frame, so announcements must come within the call itself.
class MultiplierTest : public EngineTest {
protected:
    MultiplierTest()
    {
        multiplier.OnChangeMultiplier.AddAuthored([this](float value) { heard.push_back(value); });
        multiplier.OnStopMultiplier.AddAuthored([this] { ++stops; });
    }

    Behaviour_Multiplier& multiplier = engine().CreateObject("Multiplier").AddComponent<Behaviour_Multiplier>();
    std::vector<float> heard;
    int stops = 0;
};

TEST_F(MultiplierTest, EveryChangeAnnouncesTheNewValueWithoutBounds)
{
    struct Case {
        const char* name;
        void (*change)(Behaviour_Multiplier&);
        float value;
    };
    // The rows build on each other from the starting value 3: 3 + 1 = 4, 4 + 0.5 = 4.5, set to -1,
    // -1 - 1 = -2, set to 10. Reordering them changes the expected values.
    const Case cases[] = {
        {"increase", [](Behaviour_Multiplier& m) { m.IncreaseMultiplier(); }, 4.0f},
        {"add", [](Behaviour_Multiplier& m) { m.AddMultiplier(0.5f); }, 4.5f},
        {"set below the minimum", [](Behaviour_Multiplier& m) { m.ChangeMultiplier(-1.0f); }, -1.0f},
        {"decrease", [](Behaviour_Multiplier& m) { m.DecreaseMultiplier(); }, -2.0f},
        {"set above the maximum", [](Behaviour_Multiplier& m) { m.ChangeMultiplier(10.0f); }, 10.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        heard.clear();
        test.change(multiplier);
        EXPECT_EQ(multiplier.currentMultiplier(), test.value);
        EXPECT_EQ(heard, std::vector<float>{test.value});
    }
    // Stopping raises its own event and leaves the value at 10.
    multiplier.StopMultiplier();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(multiplier.currentMultiplier(), 10.0f);
}

TEST_F(MultiplierTest, AValueThatIsNoNumberIsRefused)
{
    multiplier.ChangeMultiplier(std::numeric_limits<float>::quiet_NaN());
    // Here the amount is added first in effect: 3 plus infinity is infinite, so the sum is refused
    // just like the NaN. Neither call changes the value or reaches a listener.
    multiplier.AddMultiplier(std::numeric_limits<float>::infinity());
    EXPECT_EQ(multiplier.currentMultiplier(), 3.0f);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "refused the multiplier"), 2u);
}

}  // namespace
}  // namespace Zorvikon::Testing
