// The marker view: its fraction of the current goal as a label.
#include "game/view_marker.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Glowpost {
namespace {

// Gives a marker a fraction and a shared goal, announces the goal on a channel and reads the
// label. The goal is taken from the variable and the channel merely signals a change, so the tests
// set the variable before they raise.
class ViewMarkerTest : public Testing::EngineTest {
protected:
    void Build(float mark)
    {
        Engine::BuildScope build(engine());
        Object& object = engine().CreateObject("Marker");
        text = &object.AddComponent<Text>();
        auto& view = object.AddComponent<View_GLP_Marker>();
        view._percentageMark = mark;
        view._maxProgress = goal;
        view.OnMaxValueUpdate = goalChanged;
    }

    std::shared_ptr<FloatVariable> goal = std::make_shared<FloatVariable>(0.0f);
    std::shared_ptr<FloatChannel> goalChanged = std::make_shared<FloatChannel>("goal changed");
    Text* text = nullptr;
};

TEST_F(ViewMarkerTest, ShowsItsFractionOfTheGoal)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        float mark;
        float goal;
        const char* shown;
    };
    // The label is mark times goal: 0.25 of 1000 is "250", and a half of 2469 keeps its decimal as
    // "1234.5". Zero times infinity is not a number, so the last two cases both end in "0".
    for (Case c : {Case{0.5f, 300.0f, "150"}, Case{0.25f, 1000.0f, "250"}, Case{0.5f, 2469.0f, "1234.5"},
                   Case{nan, 300.0f, "0"}, Case{0.0f, infinity, "0"}}) {
        SCOPED_TRACE(c.shown);
        Build(c.mark);
        Frames(1);
        goal->SetValue(c.goal);
        goalChanged->Raise(1.0f);  // the carried value is not used
        EXPECT_EQ(text->text, c.shown);
    }
}

TEST_F(ViewMarkerTest, ShowsTheGoalAnnouncedBeforeItRegistered)
{
    Build(0.5f);
    goal->SetValue(200.0f);
    // Raised before the first frame, when the view is not yet listening; the label still becomes
    // 0.5 * 200 = "100" after that frame.
    goalChanged->Raise(200.0f);
    Frames(1);
    EXPECT_EQ(text->text, "100");
}

}  // namespace
}  // namespace Zorvikon::Glowpost
