// A level's own objects set the level slider's points on their first frame.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "scenes/behaviour_set_level_slider_position.h"
#include "scenes/view_level_slider.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using SetLevelSliderPositionTest = EngineTest;

// The flag decides which end of the slider the object becomes: true for the start, false for the
// end.
Behaviour_SetLevelSliderPosition& Marker(Engine& engine, const char* name, glm::vec3 position, bool start)
{
    Object& object = engine.CreateObject(name);
    object.transform().SetPosition(position);
    auto& marker = object.AddComponent<Behaviour_SetLevelSliderPosition>();
    marker._startPosition = start;
    return marker;
}

TEST_F(SetLevelSliderPositionTest, TheLevelsPointsMakeTheSlidersRange)
{
    Handle<Slider> slider;
    Handle<View_LevelSlider> view;
    {
        // Slider and markers are built in one scope, so they all exist before the first frame,
        // when the markers look for the slider.
        Engine::BuildScope build(engine());
        Object& object = engine().CreateObject("Level Slider");
        slider = object.AddComponent<Slider>();
        view = object.AddComponent<View_LevelSlider>();
        Marker(engine(), "Player", {0, 0, 0}, true);
        Marker(engine(), "Goal", {0, 0, 12}, false);
    }
    Frames(1);
    EXPECT_EQ(view->_start->Name(), "Player");
    EXPECT_EQ(view->_end->Name(), "Goal");
    // The points lie 12 units apart, so the range begins at minus that distance. The value begins
    // there too, with nothing of the way covered.
    EXPECT_EQ(slider->MinValue(), -12.0f);
    EXPECT_EQ(slider->Value(), -12.0f);
}

TEST_F(SetLevelSliderPositionTest, WithoutASliderNothingHappens)
{
    {
        Engine::BuildScope build(engine());
        Marker(engine(), "Goal", {0, 0, 12}, false);
    }
    Frames(1);
    // A level may have a marker and no slider. The marker then skips its work without a warning.
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Zorvikon::Testing
