// The touch-gesture facility of one engine, a module (engine/engine_module.h) of its input
// phase: fingers, their down, update, up, tap and swipe events.
//
// The front-end (or a test) injects what the device reports, with screen positions in
// pixels from the lower-left corner; the mouse is one more finger (MouseIndex). Injected
// input waits for the engine's input phase of the next frame, where, in injection order:
// - down: the finger joins the list, StartedOverGui is answered by the UI hit test at that
//   position, the UI router presses what is there, then OnFingerDown runs;
// - move: the finger's position changes (and the UI router follows it);
// - up: the UI router releases (and may click), then OnFingerUp runs; a finger held at
//   most tapSeconds that stayed within tapPixels of its start is a tap (OnFingerTap), one
//   that moved further in that time is a swipe (OnFingerSwipe).
// After that OnFingerUpdate runs for every finger in the list, then, while any finger
// touches the screen, OnGesture once with the fingers touching. A finger that came up stays
// in the list, with Set false, until the next frame's input phase.
//
// The mouse's buttons (0 left, 1 right, 2 middle) and pointer are also kept, as they were
// at the input phase, for tools that follow the pointer itself.
//
//   TouchInput::Of(engine()).OnFingerTap().Subscribe({this, &MyComponent::OnTap});   // void OnTap(const Finger&)
//   TouchInput& touch = TouchInput::Of(engine);
//   touch.InjectDown(0, {540, 960}); touch.InjectUp(0, {540, 960}); engine.Tick(dt);
#pragma once

#include <array>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/callback_list.h"
#include "engine/engine_module.h"
#include "engine/frame_queue.h"
#include "engine/input/finger.h"

namespace Zorvikon {

class Engine;

enum class FingerEvent { Down, Update, Up, Tap, Swipe };

class TouchInput : public EngineModule {
public:
    using FingerEventList = Event<TouchInput, const Finger&>;
    using GestureEventList = Event<TouchInput, const std::vector<Finger>&>;
    static constexpr int MouseIndex = -1;
    static constexpr int MouseButtons = 3;

    struct Settings {
        float tapSeconds = 0.25f;
        // Distances are these many pixels at referenceDpi, scaled to the screen's density.
        float tapPixels = 10.0f;
        float referenceDpi = 200.0f;
    };

    static TouchInput& Of(Engine& engine);
    explicit TouchInput(Engine& engine);

    Settings& Config() { return settings_; }

    void InjectDown(int index, glm::vec2 screenPosition) { Queue(FingerEvent::Down, index, screenPosition); }
    void InjectMove(int index, glm::vec2 screenPosition) { Queue(FingerEvent::Update, index, screenPosition); }
    void InjectUp(int index, glm::vec2 screenPosition) { Queue(FingerEvent::Up, index, screenPosition); }

    // Fingers down now, and those that came up this frame, in the order they went down.
    const std::vector<Finger>& Fingers() const { return fingers_; }
    // Screen pixels per reference pixel (1 while the screen's density is unknown).
    float ScalingFactor() const;
    // A finger's movement since the last frame in reference pixels.
    glm::vec2 ScaledDelta(const Finger& finger) const { return finger.ScreenDelta() / ScalingFactor(); }
    // A finger's movement since it went down in reference pixels.
    glm::vec2 ScaledSwipeDelta(const Finger& finger) const { return finger.SwipeScreenDelta() / ScalingFactor(); }
    // How far (in reference pixels) a finger moves before it counts as swiping, not tapping.
    float SwipeThreshold() const { return settings_.tapPixels; }

    FingerEventList& OnFingerDown() { return onDown_; }
    FingerEventList& OnFingerUpdate() { return onUpdate_; }
    FingerEventList& OnFingerUp() { return onUp_; }
    FingerEventList& OnFingerTap() { return onTap_; }
    FingerEventList& OnFingerSwipe() { return onSwipe_; }
    GestureEventList& OnGesture() { return onGesture_; }

    void InjectMouseButton(int button, bool down, glm::vec2 screenPosition);
    void InjectMousePosition(glm::vec2 screenPosition) { mouse_.queue.push_back({-1, false, screenPosition}); }
    // Held as of the last input phase; went down, or came up, in it.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    glm::vec2 MousePosition() const { return mouse_.position; }

    // For tools that feed recorded fingers back: replace the finger list, and raise one of
    // the events with a given finger, or the gesture event with given fingers.
    void ReplaceFingers(std::vector<Finger> fingers) { fingers_ = std::move(fingers); }
    void Raise(FingerEvent event, const Finger& finger);
    void RaiseGesture(const std::vector<Finger>& touching) { onGesture_.Raise(touching); }

private:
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
    struct InjectedMouse {
        int button;  // -1: the pointer moved
        bool down;
        glm::vec2 position;
    };
    struct MouseState {
        std::array<bool, MouseButtons> held{}, pressed{}, released{};
        glm::vec2 position{0.0f};
        FrameQueue<InjectedMouse> queue;
    };

    void Queue(FingerEvent kind, int index, glm::vec2 position) { queue_.push_back({kind, index, position}); }
    void Process();
    void ApplyMouse();
    void Apply(const Injected& input);
    Finger* Find(int index);
    float TapDistance() const { return settings_.tapPixels * ScalingFactor(); }

    Engine& engine_;
    Settings settings_;
    FrameQueue<Injected> queue_;
    std::vector<Finger> fingers_;
    std::vector<Finger> raised_;  // this frame's fingers as the listeners hear them
    std::map<int, LastTap> lastTaps_;
    FingerEventList onDown_, onUpdate_, onUp_, onTap_, onSwipe_;
    GestureEventList onGesture_;
    MouseState mouse_;
};

}  // namespace Zorvikon
