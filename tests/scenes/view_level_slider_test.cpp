// The level slider: the distance on each axis, its range set at the end of the first frame,
// updates only while the game is played, and a second slider that removes itself.
#include <cmath>

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "scenes/view_level_slider.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using Axis = View_LevelSlider::CompareAxis;

class LevelSliderTest : public EngineTest {
protected:
    LevelSliderTest()
    {
        Engine::BuildScope build(engine());
        game = engine().CreateObject("Game Manager").AddComponent<GameManager>();
        // Both points are created once and shared by every slider of a test. The tests place them
        // before the first frame, because the range is taken from their positions then.
        start = engine().CreateObject("Player");
        end = engine().CreateObject("Goal");
    }
    View_LevelSlider& MakeSlider(Axis axis)
    {
        Engine::BuildScope build(engine());
        Object& object = engine().CreateObject("Level Slider");
        slider = object.AddComponent<Slider>();
        auto& view = object.AddComponent<View_LevelSlider>();
        view._axisToComapre = axis;
        view._start = start;
        view._end = end;
        return view;
    }
    Handle<GameManager> game;
    Handle<Object> start;
    Handle<Object> end;
    Handle<Slider> slider;
};

TEST_F(LevelSliderTest, TheRangeIsTheDistanceOnTheChosenAxis)
{
    struct Case {
        Axis axis;
        glm::vec3 from;
        glm::vec3 to;
        glm::vec3 movedTo;
        float startValue;
        float movedValue;
    };
    // The value is the negated distance left, so it climbs towards 0 at the goal. In the first
    // case the distance is sqrt(36 + 64) = 10, then 4 once the start has moved to y = 4. On X, a
    // move that changes only y and z leaves -5. On Y, going from -2 to 2 gives 4, and from 1 to 2
    // gives 1. The last case has both points in one place, where the range is empty and the value
    // must be 0 and not NaN.
    for (const Case& test : {Case{Axis::All, {0, 0, 0}, {6, 8, 0}, {6, 4, 0}, -10.0f, -4.0f},
                             Case{Axis::X, {0, 0, 0}, {5, 0, 0}, {0, 3, 7}, -5.0f, -5.0f},
                             Case{Axis::Y, {1, -2, 0}, {9, 2, 0}, {9, 1, 0}, -4.0f, -1.0f},
                             Case{Axis::Z, {0, 0, 3}, {0, 0, -3}, {4, 4, 0}, -6.0f, -3.0f},
                             Case{Axis::All, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}, 0.0f, 0.0f}}) {
        // The slot must be empty before the next slider is made: a slider that finds another one
        // registered removes its own component.
        View_LevelSlider::instance.Clear(engine());
        start->transform().SetPosition(test.from);
        end->transform().SetPosition(test.to);
        View_LevelSlider& view = MakeSlider(test.axis);
        game->PlayGame();
        Frames(1);
        // Exact float comparison works here because the distances in the table are whole numbers.
        EXPECT_EQ(slider->MinValue(), test.startValue);
        EXPECT_EQ(slider->MaxValue(), 0.0f);
        EXPECT_EQ(slider->Value(), test.startValue);
        start->transform().SetPosition(test.movedTo);
        Frames(1);
        EXPECT_EQ(slider->Value(), test.movedValue);
        EXPECT_FALSE(std::isnan(slider->Value()));
        // The old slider goes before the next pass moves the points, and the extra frame lets the
        // destruction finish.
        engine().Destroy(view.object());
        Frames(1);
    }
}

TEST_F(LevelSliderTest, WhileTheGameIsNotPlayedTheValueStays)
{
    start->transform().SetPosition({0, 0, 0});
    end->transform().SetPosition({10, 0, 0});
    MakeSlider(Axis::All);
    game->PauseGame();
    Frames(1);
    start->transform().SetPosition({6, 0, 0});
    Frames(3);
    // The start is now 4 away from the goal, but three paused frames leave the value at the -10
    // set with the range. The first played frame brings it to -4.
    EXPECT_EQ(slider->Value(), -10.0f);
    game->PlayGame();
    Frames(1);
    EXPECT_EQ(slider->Value(), -4.0f);
}

TEST_F(LevelSliderTest, NewPointsRestartTheRange)
{
    start->transform().SetPosition({0, 0, 0});
    end->transform().SetPosition({10, 0, 0});
    View_LevelSlider& view = MakeSlider(Axis::All);
    Frames(1);
    Object& farther = engine().CreateObject("Farther Goal");
    farther.transform().SetPosition({0, 0, 20});
    view.SetEndTransform(&farther.transform());
    // No frame runs between the new end point and these checks, so SetEndTransform itself has to
    // recompute both the range and the value: 20 along z gives -20.
    EXPECT_EQ(slider->MinValue(), -20.0f);
    EXPECT_EQ(slider->Value(), -20.0f);
    view.SetStartTransform(nullptr);
    // One unit from the farther goal: a slider still following this object would show -1 after the
    // next frame.
    start->transform().SetPosition({0, 0, 19});
    game->PlayGame();
    Frames(1);
    EXPECT_EQ(slider->Value(), -20.0f) << "without a start point nothing moves";
}

TEST_F(LevelSliderTest, ASecondSliderRemovesItsComponentOnly)
{
    View_LevelSlider& first = MakeSlider(Axis::All);
    Handle<View_LevelSlider> second;
    Handle<Object> secondObject;
    {
        Engine::BuildScope build(engine());
        Object& object = engine().CreateObject("Second Slider");
        object.AddComponent<Slider>();
        second = object.AddComponent<View_LevelSlider>();
        // The object has a handle of its own, so the test can tell the removal of the component
        // from the destruction of the whole object.
        secondObject = object;
    }
    Frames(1);
    EXPECT_EQ(View_LevelSlider::instance.Get(engine()), &first);
    EXPECT_FALSE(second.IsAlive());
    EXPECT_TRUE(secondObject.IsAlive());
}

}  // namespace
}  // namespace Zorvikon::Testing
