// Finger bookkeeping and event raising, run in the engine's input phase.
#include "engine/input/touch_input.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_input.h"

namespace Zorvikon {

TouchInput& TouchInput::Of(Engine& engine) { return engine.Module<TouchInput>(); }

TouchInput::TouchInput(Engine& engine) : engine_(engine)
{
    engine.AddPhaseHandler(FramePhase::Input, [this] { Process(); });
}

// Skips fingers that have come up, so an index can go down again in the frame it was lifted and
// gets a new entry. The pointer is good only until fingers_ next grows or shrinks.
Finger* TouchInput::Find(int index)
{
    for (Finger& finger : fingers_)
        if (finger.Index == index && finger.Set) return &finger;
    return nullptr;
}

// Applies one queued touch: updates the finger's entry, tells the UI, then raises the event.
// Entries are handled in queue order, so a down, moves and an up of one touch may all fall in one
// frame.
void TouchInput::Apply(const Injected& input)
{
    const double now = engine_.time().RealTime();
    Finger* finger = Find(input.index);
    switch (input.kind) {
        case FingerEvent::Down: {
            if (finger) {  // a second down without an up: the touch just moved
                finger->ScreenPosition = input.position;
                UiInput::PointerMove(engine_, input.index, input.position);
                return;
            }
            Finger fresh;
            fresh.Index = input.index;
            fresh.Set = true;
            fresh.Down = true;
            // All three start equal, so both deltas are zero for a finger that has just gone down.
            fresh.StartScreenPosition = fresh.LastScreenPosition = fresh.ScreenPosition = input.position;
            // One hit test serves both: the control pressed and whether the finger is over the UI.
            fresh.StartedOverGui = UiInput::PointerDown(engine_, input.index, input.position);
            // Continues a tap series if this down follows the same index's last tap soon enough
            // and near enough. The count is only carried over here; after one tap it starts at 1,
            // and the up makes it 2 if this touch is a tap too. Otherwise it starts at 0.
            if (auto last = lastTaps_.find(input.index); last != lastTaps_.end()) {
                bool quick = now - last->second.realTime <= settings_.tapSeconds;
                bool near = glm::distance(last->second.position, input.position) <= TapDistance();
                if (quick && near) fresh.TapCount = last->second.count;
            }
            fingers_.push_back(fresh);
            Finger copy = fresh;  // the list may change while the event runs
            Raise(FingerEvent::Down, copy);
            return;
        }
        case FingerEvent::Update:
            // A move for an index that is not down is ignored.
            if (!finger) return;
            finger->ScreenPosition = input.position;
            UiInput::PointerMove(engine_, input.index, input.position);
            return;
        case FingerEvent::Up: {
            if (!finger) return;
            finger->ScreenPosition = input.position;
            finger->Set = false;
            finger->Up = true;
            // Age grows only in Process, so a touch that goes down and up within one frame has age
            // 0 and passes as quick.
            bool quick = finger->Age <= settings_.tapSeconds;
            bool stayed = glm::length(finger->SwipeScreenDelta()) <= TapDistance();
            // Tap and swipe exclude each other, and a slow release is neither, however far it
            // moved.
            finger->Tap = quick && stayed;
            finger->Swipe = quick && !stayed;
            if (finger->Tap) {
                ++finger->TapCount;
                lastTaps_[input.index] = {now, input.position, finger->TapCount};
            }
            // Taken once all flags are set, so the UI call and the listeners below cannot alter
            // what the later events report.
            Finger copy = *finger;
            UiInput::PointerUp(engine_, input.index, input.position);
            // Up comes first, then Tap or Swipe, all with the same copy.
            Raise(FingerEvent::Up, copy);
            if (copy.Tap) Raise(FingerEvent::Tap, copy);
            if (copy.Swipe) Raise(FingerEvent::Swipe, copy);
            return;
        }
        case FingerEvent::Tap:
        case FingerEvent::Swipe: return;  // never injected
    }
}

void TouchInput::ApplyMouse()
{
    // Pressed and released describe one frame only, while held carries over to the next.
    mouse_.pressed.fill(false);
    mouse_.released.fill(false);
    for (const InjectedMouse& input : mouse_.queue.Take()) {
        mouse_.position = input.position;
        // A negative button marks an entry that only moves the pointer; it must not reach the
        // array indexing below.
        if (input.button < 0) continue;
        const auto button = static_cast<std::size_t>(input.button);
        // Only a change of state counts, so a repeated down is not a new press. A click within one
        // frame leaves pressed and released both set and held false.
        if (input.down && !mouse_.held[button]) mouse_.pressed[button] = true;
        if (!input.down && mouse_.held[button]) mouse_.released[button] = true;
        mouse_.held[button] = input.down;
    }
}

// Runs one input phase: mouse state, ageing of known fingers, queued touches, then the per-frame
// events.
void TouchInput::Process()
{
    ApplyMouse();
    // Fingers that came up last frame were kept so that readers could see Up, Tap and Swipe; they
    // go now, before new touches arrive.
    std::erase_if(fingers_, [](const Finger& finger) { return !finger.Set; });
    const float elapsed = engine_.time().UnscaledDeltaTime();
    // Runs before the queue is applied, so a finger that goes down this frame keeps age 0 and
    // LastSet false until the next one.
    for (Finger& finger : fingers_) {
        finger.LastSet = finger.Set;
        finger.LastScreenPosition = finger.ScreenPosition;
        finger.Age += elapsed;
        // The exact opposite of the quick test in Apply: an old finger can no longer end as a tap
        // or swipe.
        finger.Old = finger.Age > settings_.tapSeconds;
        finger.Down = finger.Up = finger.Tap = finger.Swipe = false;
    }
    for (const Injected& input : queue_.Take()) Apply(input);
    // Raised from a copy (listeners may inject fingers), kept between frames for its buffer.
    raised_.assign(fingers_.begin(), fingers_.end());
    // Includes fingers lifted this frame, which therefore get an Update after their Up.
    for (const Finger& finger : raised_) Raise(FingerEvent::Update, finger);
    // Gestures are built only from fingers still touching, and are skipped when none are left.
    std::erase_if(raised_, [](const Finger& finger) { return !finger.Set; });
    if (!raised_.empty()) RaiseGesture(raised_);
}

float TouchInput::ScalingFactor() const
{
    float dpi = Screen::Of(engine_).Dpi();
    float reference = settings_.referenceDpi;
    // A screen of 320 dpi against a reference of 160 gives 2. If either value is not positive the
    // factor is 1, which also avoids dividing by zero.
    return dpi > 0.0f && reference > 0.0f ? dpi / reference : 1.0f;
}

namespace {
bool IsMouseButton(int button) { return button >= 0 && button < TouchInput::MouseButtons; }
}  // namespace

void TouchInput::InjectMouseButton(int button, bool down, glm::vec2 screenPosition)
{
    // Other button numbers are dropped here, which keeps ApplyMouse within its arrays and leaves
    // negative ones to mean a move.
    if (IsMouseButton(button)) mouse_.queue.push_back({button, down, screenPosition});
}

bool TouchInput::GetMouseButton(int button) const
{
    return IsMouseButton(button) && mouse_.held[static_cast<std::size_t>(button)];
}

bool TouchInput::GetMouseButtonDown(int button) const
{
    // True for the whole frame in which the press was applied, whereas GetMouseButton stays true
    // until the release.
    return IsMouseButton(button) && mouse_.pressed[static_cast<std::size_t>(button)];
}

bool TouchInput::GetMouseButtonUp(int button) const
{
    return IsMouseButton(button) && mouse_.released[static_cast<std::size_t>(button)];
}

// Picks the listener list for a single-finger event; it changes no finger state itself.
void TouchInput::Raise(FingerEvent event, const Finger& finger)
{
    switch (event) {
        case FingerEvent::Down: onDown_.Raise(finger); break;
        case FingerEvent::Update: onUpdate_.Raise(finger); break;
        case FingerEvent::Up: onUp_.Raise(finger); break;
        case FingerEvent::Tap: onTap_.Raise(finger); break;
        case FingerEvent::Swipe: onSwipe_.Raise(finger); break;
    }
}

}  // namespace Zorvikon
