// The pointer marker: shown while the mouse's left button (or the first finger) is down,
// its element following the pointer (or that finger).
#include "engine/input/touch_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "movement/view_editor_image_follow_input.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// The fixture builds a full-screen canvas 1080 by 1920 with a 60 by 60 marker on it, and the
// marker's image is off at the start, so a test that sees it on knows the component did it. Each
// test injects input and then runs a frame, because the component's answer is read only after that
// frame.
class ImageFollowInputTest : public EngineTest {
protected:
    ImageFollowInputTest()
    {
        Screen::Of(engine()).SetSize(1080.0f, 1920.0f);
        Object& screen = engine().CreateObject("Screen");
        screen.AddComponent<Canvas>();
        screen.AddComponent<RectTransform>().Stretch();
        Object& marker = engine().CreateObject("Marker", &screen);
        rect = &marker.AddComponent<RectTransform>();
        rect->Place({0.5f, 0.5f}, {60, 60});
        image = &marker.AddComponent<Image>();
        image->SetEnabled(false);
        follow = &marker.AddComponent<View_EditorImageFollowInput>();
    }

    RectTransform* rect = nullptr;
    Image* image = nullptr;
    View_EditorImageFollowInput* follow = nullptr;
};

TEST_F(ImageFollowInputTest, TheMouseShowsItWhilePressedAndItFollowsThePointer)
{
    // Moving without pressing already places the marker at (100, 200); only its image stays off.
    TouchInput::Of(engine()).InjectMousePosition({100, 200});
    Frames(1);
    EXPECT_FALSE(image->Enabled());
    EXPECT_EQ(rect->ScreenRect().Center(), glm::vec2(100, 200));
    TouchInput::Of(engine()).InjectMouseButton(0, true, {300, 400});
    Frames(1);
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(rect->ScreenRect().Center(), glm::vec2(300, 400));
    TouchInput::Of(engine()).InjectMouseButton(1, false, {300, 400});  // another button changes nothing
    Frames(1);
    EXPECT_TRUE(image->Enabled());
    TouchInput::Of(engine()).InjectMouseButton(0, false, {310, 410});
    Frames(1);
    EXPECT_FALSE(image->Enabled());
}

TEST_F(ImageFollowInputTest, WithTouchTheFirstFingerShowsAndMovesIt)
{
    follow->_useTouchInput = true;
    TouchInput::Of(engine()).InjectDown(3, {500, 600});
    Frames(1);
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(rect->ScreenRect().Center(), glm::vec2(500, 600));
    // Finger 4 lands far from finger 3, so a marker that jumped to it would miss (520, 640).
    TouchInput::Of(engine()).InjectDown(4, {50, 60});  // a second finger is not followed
    TouchInput::Of(engine()).InjectMove(3, {520, 640});
    Frames(1);
    EXPECT_EQ(rect->ScreenRect().Center(), glm::vec2(520, 640));
    // Finger 4 is still down here, yet the image goes off: the marker belongs to the first finger
    // and does not pass to the next.
    TouchInput::Of(engine()).InjectUp(3, {530, 650});
    Frames(1);
    EXPECT_FALSE(image->Enabled());
}

}  // namespace
}  // namespace Zorvikon::Testing
