// Finger bookkeeping and event raising, run in the engine's input phase.
#include "engine/input/touch_input.h"

#include <algorithm>
#include <map>

#include "engine/engine.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_input.h"

namespace Zorvikon {
namespace {

// One call of an Inject function, held until the next input phase. Its kind is Down, Update or Up,
// as no caller of Queue passes the other two.
struct Injected {
    FingerEvent kind;
    int index;
    glm::vec2 position;
};

// The last tap of an index, so a quick second tap nearby counts as the series' next one.
struct LastTap {
    double realTime;
    glm::vec2 position;
    int count;
};

// The queue holds what has been injected but not yet processed, and the finger list is the picture
// that listeners read. The last taps are kept apart from the fingers because a tap series outlives
// the finger that made each tap.
struct TouchState {
    TouchInput::Settings settings;
    std::vector<Injected> queue;
    std::vector<Finger> fingers;
    std::map<int, LastTap> lastTaps;
    TouchInput::FingerEventList onDown, onUpdate, onUp, onTap, onSwipe;
    bool registered = false;
};

void Process(Engine& engine, TouchState& state);

// Fetches the current engine's touch state and, on first use, hooks Process into its input phase.
// Every public function goes through here, so the first call to any of them sets the facility up.
// The handler captures the state by reference, so the state must keep its address for as long as
// the handler can run.
TouchState& State()
{
    Engine& engine = Engine::Current();
    TouchState& state = engine.RunState<TouchState>();
    if (!state.registered) {
        state.registered = true;
        engine.AddPhaseHandler(FramePhase::Input, [&engine, &state] { Process(engine, state); });
    }
    return state;
}

// Finds the finger that is still touching under this index. One that came up earlier in the frame
// is passed over, so a new down with the same index gets an entry of its own. The pointer goes
// stale as soon as the list grows or is replaced.
Finger* Find(TouchState& state, int index)
{
    for (Finger& finger : state.fingers)
        if (finger.Index == index && finger.Set) return &finger;
    return nullptr;
}

// The tap radius in real screen pixels. With the default settings on a 400 dpi screen this is 10 *
// (400 / 200) = 20 pixels.
float TapDistance(const TouchState& state) { return state.settings.tapPixels * TouchInput::ScalingFactor(); }

void Apply(Engine& engine, TouchState& state, const Injected& input)
{
    const double now = engine.time().RealTime();
    Finger* finger = Find(state, input.index);
    switch (input.kind) {
        case FingerEvent::Down: {
            // The start position and age are kept, so a later up is still judged from the first
            // down.
            if (finger) {  // a second down without an up: the touch just moved
                finger->ScreenPosition = input.position;
                UiInput::PointerMove(input.index, input.position);
                return;
            }
            Finger fresh;
            fresh.Index = input.index;
            fresh.Set = true;
            fresh.Down = true;
            fresh.StartScreenPosition = fresh.LastScreenPosition = fresh.ScreenPosition = input.position;
            // Asked before the UI router hears of the press, so the answer describes the UI as it
            // was when the finger landed.
            fresh.StartedOverGui = Ui::IsOverUi(input.position);
            // Carries a running tap series over to the new finger. With a last tap released at
            // 1.00 s with count 1 and this down at 1.20 s close by, 0.20 is within 0.25, so the
            // count starts at 1 and becomes 2 if this touch ends as a tap. Otherwise it starts at
            // 0.
            if (auto last = state.lastTaps.find(input.index); last != state.lastTaps.end()) {
                bool quick = now - last->second.realTime <= state.settings.tapSeconds;
                bool near = glm::distance(last->second.position, input.position) <= TapDistance(state);
                if (quick && near) fresh.TapCount = last->second.count;
            }
            // The finger is listed before the UI router and the listeners run, so code they call
            // already finds it in Fingers().
            state.fingers.push_back(fresh);
            UiInput::PointerDown(input.index, input.position);
            Finger copy = fresh;  // the list may change while the event runs
            TouchInput::Raise(FingerEvent::Down, copy);
            return;
        }
        case FingerEvent::Update:
            // Moves and ups for an index that is not down are dropped without an event.
            if (!finger) return;
            finger->ScreenPosition = input.position;
            UiInput::PointerMove(input.index, input.position);
            return;
        case FingerEvent::Up: {
            if (!finger) return;
            // The release point is stored first because the distance check below measures from the
            // start to this position.
            finger->ScreenPosition = input.position;
            finger->Set = false;
            finger->Up = true;
            // Age grows only once per frame in Process, so a down and an up injected in the same
            // frame give age 0 and count as quick.
            bool quick = finger->Age <= state.settings.tapSeconds;
            bool stayed = glm::length(finger->SwipeScreenDelta()) <= TapDistance(state);
            // Tap and swipe exclude each other, and a finger held longer than tapSeconds is
            // neither, however far it moved.
            finger->Tap = quick && stayed;
            finger->Swipe = quick && !stayed;
            if (finger->Tap) {
                ++finger->TapCount;
                // Stores the release time, so the gap to the next tap runs from this up to the
                // next down. Swipes and long holds leave the entry as it is.
                state.lastTaps[input.index] = {now, input.position, finger->TapCount};
            }
            // Copied before any outside code runs: a listener may replace the finger list, which
            // would leave the pointer dangling.
            Finger copy = *finger;
            UiInput::PointerUp(input.index, input.position);
            TouchInput::Raise(FingerEvent::Up, copy);
            if (copy.Tap) TouchInput::Raise(FingerEvent::Tap, copy);
            if (copy.Swipe) TouchInput::Raise(FingerEvent::Swipe, copy);
            return;
        }
        case FingerEvent::Tap:
        case FingerEvent::Swipe: return;  // never injected
    }
}

// Runs one input phase. Fingers released in the previous frame go first, the rest are aged and
// lose their one-frame flags, and only then is the queue applied, so flags set by Apply last until
// the next input phase.
void Process(Engine& engine, TouchState& state)
{
    std::erase_if(state.fingers, [](const Finger& finger) { return !finger.Set; });
    const float elapsed = engine.time().UnscaledDeltaTime();
    for (Finger& finger : state.fingers) {
        finger.LastSet = finger.Set;
        // Taken before the queue is applied, so ScreenDelta covers all the moves of this frame
        // together.
        finger.LastScreenPosition = finger.ScreenPosition;
        finger.Age += elapsed;
        finger.Old = finger.Age > state.settings.tapSeconds;
        finger.Down = finger.Up = finger.Tap = finger.Swipe = false;
    }
    // The queue is emptied before it is worked through, so input injected by a listener waits for
    // the next frame and cannot disturb this loop.
    std::vector<Injected> queue = std::exchange(state.queue, {});
    for (const Injected& input : queue) Apply(engine, state, input);
    // Listeners may change the list, so the loop runs over a copy. Fingers that came up in this
    // frame are still in it and get an update with Set false.
    std::vector<Finger> current = state.fingers;
    for (const Finger& finger : current) TouchInput::Raise(FingerEvent::Update, finger);
}

void Queue(FingerEvent kind, int index, glm::vec2 position) { State().queue.push_back({kind, index, position}); }

}  // namespace

TouchInput::Settings& TouchInput::Config() { return State().settings; }

void TouchInput::InjectDown(int index, glm::vec2 screenPosition) { Queue(FingerEvent::Down, index, screenPosition); }
void TouchInput::InjectMove(int index, glm::vec2 screenPosition) { Queue(FingerEvent::Update, index, screenPosition); }
void TouchInput::InjectUp(int index, glm::vec2 screenPosition) { Queue(FingerEvent::Up, index, screenPosition); }

const std::vector<Finger>& TouchInput::Fingers() { return State().fingers; }

float TouchInput::ScalingFactor()
{
    float dpi = Screen::Dpi();
    float reference = State().settings.referenceDpi;
    // Falling back to 1 also covers a reference density of zero or less and keeps the result above
    // zero, which ScaledDelta needs as it divides by it.
    return dpi > 0.0f && reference > 0.0f ? dpi / reference : 1.0f;
}

TouchInput::FingerEventList& TouchInput::OnFingerDown() { return State().onDown; }
TouchInput::FingerEventList& TouchInput::OnFingerUpdate() { return State().onUpdate; }
TouchInput::FingerEventList& TouchInput::OnFingerUp() { return State().onUp; }
TouchInput::FingerEventList& TouchInput::OnFingerTap() { return State().onTap; }
TouchInput::FingerEventList& TouchInput::OnFingerSwipe() { return State().onSwipe; }

// Swaps the list without raising events or telling the UI router. The next input phase treats the
// new fingers like its own: it drops those with Set false and ages the others.
void TouchInput::ReplaceFingers(std::vector<Finger> fingers) { State().fingers = std::move(fingers); }

// Only calls the listeners of one event. The finger list and the UI router are left alone, so a
// replay tool has to call ReplaceFingers itself.
void TouchInput::Raise(FingerEvent event, const Finger& finger)
{
    TouchState& state = State();
    switch (event) {
        case FingerEvent::Down: state.onDown.Raise(finger); break;
        case FingerEvent::Update: state.onUpdate.Raise(finger); break;
        case FingerEvent::Up: state.onUp.Raise(finger); break;
        case FingerEvent::Tap: state.onTap.Raise(finger); break;
        case FingerEvent::Swipe: state.onSwipe.Raise(finger); break;
    }
}

}  // namespace Zorvikon
