// Fingers from injected input: when events arrive, taps and swipes, and the UI under a finger.
#include <string>
#include <vector>

#include "engine/input/touch_input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Records what the facility reports, the way game components subscribe.
class FingerLog : public Component {
public:
    // The event and the finger's index, as in "swipe 3", in the order the facility raised them.
    std::vector<std::string> events;
    // Copies of the fingers as they were when tapped, since a lifted finger soon leaves the
    // facility's own list.
    std::vector<Finger> taps;

protected:
    void OnEnabled() override
    {
        // Each subscription here needs its counterpart in OnDisabled; one left behind would keep
        // pointing at this component after it is destroyed.
        TouchInput::Of(engine()).OnFingerDown().Subscribe({this, &FingerLog::Down});
        TouchInput::Of(engine()).OnFingerUp().Subscribe({this, &FingerLog::Up});
        TouchInput::Of(engine()).OnFingerTap().Subscribe({this, &FingerLog::Tap});
        TouchInput::Of(engine()).OnFingerSwipe().Subscribe({this, &FingerLog::Swipe});
    }
    void OnDisabled() override
    {
        TouchInput::Of(engine()).OnFingerDown().Unsubscribe({this, &FingerLog::Down});
        TouchInput::Of(engine()).OnFingerUp().Unsubscribe({this, &FingerLog::Up});
        TouchInput::Of(engine()).OnFingerTap().Unsubscribe({this, &FingerLog::Tap});
        TouchInput::Of(engine()).OnFingerSwipe().Unsubscribe({this, &FingerLog::Swipe});
    }

private:
    void Down(const Finger& finger) { events.push_back("down " + std::to_string(finger.Index)); }
    void Up(const Finger& finger) { events.push_back("up " + std::to_string(finger.Index)); }
    void Tap(const Finger& finger)
    {
        events.push_back("tap " + std::to_string(finger.Index));
        taps.push_back(finger);
    }
    void Swipe(const Finger& finger) { events.push_back("swipe " + std::to_string(finger.Index)); }
};

class TouchInputTest : public EngineTest {
protected:
    // Subscribed as soon as it is added, so it hears the first injection of each test.
    FingerLog& fingers = engine().CreateObject("log").AddComponent<FingerLog>();

    // Both events fall into the same input phase, so the finger has no time to age and lifts where
    // it landed.
    void Tap(int index, glm::vec2 position)
    {
        TouchInput::Of(engine()).InjectDown(index, position);
        TouchInput::Of(engine()).InjectUp(index, position);
        Frames(1);
    }
};

TEST_F(TouchInputTest, InjectedInputArrivesInTheNextFramesInputPhase)
{
    TouchInput::Of(engine()).InjectDown(0, {100, 100});
    EXPECT_TRUE(fingers.events.empty());
    EXPECT_TRUE(TouchInput::Of(engine()).Fingers().empty());
    Frames(1);
    EXPECT_EQ(fingers.events, (std::vector<std::string>{"down 0"}));
    ASSERT_EQ(TouchInput::Of(engine()).Fingers().size(), 1u);
    EXPECT_TRUE(TouchInput::Of(engine()).Fingers()[0].Down);

    TouchInput::Of(engine()).InjectUp(0, {102, 101});
    Frames(1);
    // The up is raised before the tap that it completes, and the list has grown from the earlier
    // "down 0" because nothing cleared it.
    EXPECT_EQ(fingers.events, (std::vector<std::string>{"down 0", "up 0", "tap 0"}));
    // A lifted finger is still listed in its up frame, then leaves.
    ASSERT_EQ(TouchInput::Of(engine()).Fingers().size(), 1u);
    EXPECT_TRUE(TouchInput::Of(engine()).Fingers()[0].Up);
    EXPECT_FALSE(TouchInput::Of(engine()).Fingers()[0].Set);
    Frames(1);
    EXPECT_TRUE(TouchInput::Of(engine()).Fingers().empty());
}

TEST_F(TouchInputTest, TapsAreShortAndStillSwipesAreShortAndFar)
{
    struct Case {
        const char* what;
        // Counted after the frame in which the finger lands, where its age is still zero: 5 frames
        // make 0.25 s and still tap, 6 make 0.30 s and do not.
        int heldFrames;  // of 0.05 s
        glm::vec2 end;
        const char* expected;  // the event after "up", if any
    };
    // The end at 107, 107 lies about 9.9 pixels from the start and still taps, while 60 pixels is
    // a swipe if the finger was quick. After 8 frames, 0.4 s, the same 60 pixels count as neither.
    for (const Case& test : {Case{"quick and still", 0, {100, 100}, "tap"},
                             Case{"held exactly the tap time", 5, {100, 100}, "tap"},
                             Case{"held longer", 6, {100, 100}, ""},
                             Case{"moved within the tap distance", 2, {107, 107}, "tap"},
                             Case{"flicked", 2, {100, 160}, "swipe"},
                             Case{"dragged slowly", 8, {100, 160}, ""}}) {
        fingers.events.clear();
        TouchInput::Of(engine()).InjectDown(1, {100, 100});
        Frames(1, 0.05f);
        for (int i = 0; i < test.heldFrames; ++i) Frames(1, 0.05f);
        TouchInput::Of(engine()).InjectUp(1, test.end);
        // A frame of no length, so the release adds nothing to the time held and the limit case
        // stays exactly on its limit.
        Frames(1, 0.0f);
        std::vector<std::string> expected{"down 1", "up 1"};
        // An empty expectation means the up is the last event, with neither tap nor swipe after
        // it.
        if (*test.expected) expected.push_back(std::string(test.expected) + " 1");
        EXPECT_EQ(fingers.events, expected) << test.what;
    }
}

TEST_F(TouchInputTest, FingersCarryAgePositionsAndDensityScaledDistances)
{
    TouchInput::Of(engine()).InjectDown(2, {10, 20});
    // The frame of the down does not count towards the age, which is why three frames of 0.1 s
    // leave it at 0.2.
    Frames(1, 0.1f);
    TouchInput::Of(engine()).InjectMove(2, {30, 20});
    Frames(1, 0.1f);
    TouchInput::Of(engine()).InjectMove(2, {30, 50});
    Frames(1, 0.1f);
    // No frame runs between taking this reference and its last use, so the values it shows stay
    // those of the third frame.
    const Finger& finger = TouchInput::Of(engine()).Fingers().at(0);
    EXPECT_FLOAT_EQ(finger.Age, 0.2f);
    EXPECT_EQ(finger.StartScreenPosition, glm::vec2(10, 20));
    // The last position is the one from the frame before, so the delta covers this frame's move
    // alone: from 30, 20 to 30, 50.
    EXPECT_EQ(finger.LastScreenPosition, glm::vec2(30, 20));
    EXPECT_EQ(finger.ScreenDelta(), glm::vec2(0, 30));
    EXPECT_TRUE(finger.LastSet);
    EXPECT_FALSE(finger.Old);
    Screen::Of(engine()).SetDpi(400);
    // The 30 pixels moved are halved at 400 dots per inch, which puts the reference density at
    // 200.
    EXPECT_EQ(TouchInput::Of(engine()).ScaledDelta(finger), glm::vec2(0, 15));
    TouchInput::Of(engine()).InjectUp(2, {10, 20});
    Frames(1, 0.0f);

    // At twice the reference density a 15-pixel wobble is still a tap; at the reference not.
    fingers.events.clear();
    // A density of zero is treated as the reference. The 15 pixels count as 7.5 in the first
    // round, a tap, and as the full 15 in the second, a swipe.
    for (float dpi : {400.0f, 0.0f}) {
        Screen::Of(engine()).SetDpi(dpi);
        TouchInput::Of(engine()).InjectDown(3, {100, 100});
        TouchInput::Of(engine()).InjectUp(3, {115, 100});
        Frames(1);
    }
    EXPECT_EQ(fingers.events, (std::vector<std::string>{"down 3", "up 3", "tap 3", "down 3", "up 3", "swipe 3"}));
}

TEST_F(TouchInputTest, TheGestureEventHandsOverTheFingersTouchingEachFrame)
{
    struct Gestures : Component {
        std::vector<std::vector<int>> frames;  // the indexes heard, frame by frame
        void Hear(const std::vector<Finger>& touching)
        {
            std::vector<int> indexes;
            for (const Finger& finger : touching) indexes.push_back(finger.Index);
            frames.push_back(indexes);
        }
    };
    auto& gestures = engine().CreateObject("gestures").AddComponent<Gestures>();
    // Subscribed from outside the component, with the object and its method given as a pair.
    TouchInput::Of(engine()).OnGesture().Subscribe({&gestures, &Gestures::Hear});
    Frames(1);  // nobody touching: not raised
    TouchInput::Of(engine()).InjectDown(4, {10, 10});
    Frames(1);
    TouchInput::Of(engine()).InjectDown(5, {90, 90});
    // Two frames without new input still raise the event twice: it reports who is touching, not
    // what changed.
    Frames(2);
    TouchInput::Of(engine()).InjectUp(4, {10, 10});
    Frames(1);  // the lifted finger is listed, but not handed over as touching
    TouchInput::Of(engine()).InjectUp(5, {90, 90});
    Frames(2);
    // Of the seven frames four are heard; the first had no finger yet, and in the last two finger
    // 5 was no longer touching.
    EXPECT_EQ(gestures.frames, (std::vector<std::vector<int>>{{4}, {4, 5}, {4, 5}, {5}}));
}

TEST_F(TouchInputTest, SwipesAreMeasuredInReferencePixelsAgainstTheThreshold)
{
    Screen::Of(engine()).SetDpi(400);  // two screen pixels a reference pixel
    TouchInput::Of(engine()).InjectDown(6, {100, 100});
    Frames(1);
    // The 18 screen pixels moved make 9 reference pixels, just under the threshold as it is
    // configured by default.
    TouchInput::Of(engine()).InjectMove(6, {100, 118});
    Frames(1);
    const Finger& finger = TouchInput::Of(engine()).Fingers().at(0);
    EXPECT_EQ(TouchInput::Of(engine()).ScaledSwipeDelta(finger), glm::vec2(0, 9));
    EXPECT_LT(glm::length(TouchInput::Of(engine()).ScaledSwipeDelta(finger)), TouchInput::Of(engine()).SwipeThreshold());
    // The threshold follows the configuration at once, with no frame in between, so the same 9
    // pixels now lie beyond it.
    TouchInput::Of(engine()).Config().tapPixels = 8.0f;
    EXPECT_GT(glm::length(TouchInput::Of(engine()).ScaledSwipeDelta(finger)), TouchInput::Of(engine()).SwipeThreshold());
}

TEST_F(TouchInputTest, MouseButtonsAndThePointerAreKeptAsOfTheInputPhase)
{
    TouchInput::Of(engine()).InjectMousePosition({5, 5});
    // A button event brings its own pointer position, which replaces the 5, 5 injected before it.
    TouchInput::Of(engine()).InjectMouseButton(0, true, {10, 20});
    TouchInput::Of(engine()).InjectMouseButton(7, true, {10, 20});  // no such button: ignored
    // Injected state stays hidden until the input phase, so code running within a frame sees one
    // consistent picture.
    EXPECT_FALSE(TouchInput::Of(engine()).GetMouseButton(0));
    Frames(1);
    EXPECT_TRUE(TouchInput::Of(engine()).GetMouseButton(0));
    EXPECT_TRUE(TouchInput::Of(engine()).GetMouseButtonDown(0));
    EXPECT_FALSE(TouchInput::Of(engine()).GetMouseButton(1));
    EXPECT_FALSE(TouchInput::Of(engine()).GetMouseButton(7));
    EXPECT_EQ(TouchInput::Of(engine()).MousePosition(), glm::vec2(10, 20));
    TouchInput::Of(engine()).InjectMousePosition({40, 60});
    Frames(1);
    EXPECT_TRUE(TouchInput::Of(engine()).GetMouseButton(0));
    // The down flag lasts for the one frame of the press, while the button itself goes on reading
    // as held.
    EXPECT_FALSE(TouchInput::Of(engine()).GetMouseButtonDown(0));
    EXPECT_EQ(TouchInput::Of(engine()).MousePosition(), glm::vec2(40, 60));
    TouchInput::Of(engine()).InjectMouseButton(0, false, {41, 61});
    TouchInput::Of(engine()).InjectMouseButton(2, true, {41, 61});
    Frames(1);
    EXPECT_FALSE(TouchInput::Of(engine()).GetMouseButton(0));
    EXPECT_TRUE(TouchInput::Of(engine()).GetMouseButtonUp(0));
    EXPECT_TRUE(TouchInput::Of(engine()).GetMouseButtonDown(2));
    Frames(1);
    // The up flag is likewise gone a frame later; button 2, pressed in the same frame as that
    // release, is still held.
    EXPECT_FALSE(TouchInput::Of(engine()).GetMouseButtonUp(0));
    EXPECT_TRUE(TouchInput::Of(engine()).GetMouseButton(2));
}

TEST_F(TouchInputTest, QuickTapsInARowCountUp)
{
    Tap(0, {200, 200});
    // Three pixels aside and one frame later still continues the series, so this tap counts as the
    // second.
    Tap(0, {203, 200});
    Frames(30);  // a pause ends the series
    Tap(0, {200, 200});
    ASSERT_EQ(fingers.taps.size(), 3u);
    EXPECT_EQ(fingers.taps[0].TapCount, 1);
    EXPECT_EQ(fingers.taps[1].TapCount, 2);
    EXPECT_EQ(fingers.taps[2].TapCount, 1);
}

TEST_F(TouchInputTest, StartedOverGuiComesFromWhatIsOnScreenAndAButtonStillGetsItsClick)
{
    Canvas& canvas = engine().CreateObject("canvas").AddComponent<Canvas>();
    Object& buttonObject = engine().CreateObject("button", &canvas.object());
    buttonObject.AddComponent<RectTransform>().Place({0, 0}, {200, 200}, {100, 100});
    buttonObject.AddComponent<Image>();
    Button& button = buttonObject.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    // Three taps follow: on the button, well beside it, and again at the first place once the
    // button is inactive. The first alone starts over the interface and clicks.
    Tap(0, {100, 100});
    Tap(TouchInput::MouseIndex, {600, 600});
    // An inactive object no longer catches the finger, so the same point now counts as free
    // screen.
    buttonObject.SetActive(false);
    Tap(0, {100, 100});
    ASSERT_EQ(fingers.taps.size(), 3u);
    EXPECT_TRUE(fingers.taps[0].StartedOverGui);
    EXPECT_FALSE(fingers.taps[1].StartedOverGui);
    EXPECT_EQ(fingers.taps[1].Index, TouchInput::MouseIndex);
    EXPECT_FALSE(fingers.taps[2].StartedOverGui);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchInputTest, DisabledOrDestroyedListenersHearNothing)
{
    fingers.SetEnabled(false);
    Tap(0, {1, 1});
    EXPECT_TRUE(fingers.events.empty());
    // Enabled again so that it is subscribed when destroyed; otherwise the count of zero below
    // would prove nothing about destroying.
    fingers.SetEnabled(true);
    engine().Destroy(fingers.object());
    Frames(1);
    Tap(0, {1, 1});  // must not reach the destroyed component
    EXPECT_EQ(TouchInput::Of(engine()).OnFingerTap().SubscriberCount(), 0u);
}

TEST_F(TouchInputTest, UpAndMoveOfAnUnknownFingerAreIgnored)
{
    // A finger comes into being by its down alone, so a stray move or up creates no entry and
    // raises no event.
    TouchInput::Of(engine()).InjectMove(7, {5, 5});
    TouchInput::Of(engine()).InjectUp(7, {5, 5});
    Frames(1);
    EXPECT_TRUE(fingers.events.empty());
    EXPECT_TRUE(TouchInput::Of(engine()).Fingers().empty());
}

TEST_F(TouchInputTest, RecordedFingersCanBeFedBack)
{
    Finger recorded;
    recorded.Index = 4;
    recorded.Set = true;
    recorded.Tap = true;
    // Replacing the list raises nothing by itself; the tap is heard because it is raised
    // explicitly on the next line. Both take effect at once, without a frame.
    TouchInput::Of(engine()).ReplaceFingers({recorded});
    TouchInput::Of(engine()).Raise(FingerEvent::Tap, recorded);
    EXPECT_EQ(fingers.events, (std::vector<std::string>{"tap 4"}));
    EXPECT_EQ(TouchInput::Of(engine()).Fingers().at(0).Index, 4);
}

}  // namespace
}  // namespace Zorvikon::Testing
