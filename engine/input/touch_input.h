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
// After that OnFingerUpdate runs for every finger in the list. A finger that came up stays
// in the list, with Set false, until the next frame's input phase.
//
//   TouchInput::Of(engine()).OnFingerTap().Subscribe({this, &MyComponent::OnTap});   // void OnTap(const Finger&)
//   TouchInput& touch = TouchInput::Of(engine);
//   touch.InjectDown(0, {540, 960}); touch.InjectUp(0, {540, 960}); engine.Tick(dt);
#pragma once

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/callback_list.h"
#include "engine/engine_module.h"
#include "engine/input/finger.h"

namespace Zorvikon {

class Engine;

enum class FingerEvent { Down, Update, Up, Tap, Swipe };

class TouchInput : public EngineModule {
public:
    using FingerEventList = Event<TouchInput, const Finger&>;
    static constexpr int MouseIndex = -1;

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

    FingerEventList& OnFingerDown() { return onDown_; }
    FingerEventList& OnFingerUpdate() { return onUpdate_; }
    FingerEventList& OnFingerUp() { return onUp_; }
    FingerEventList& OnFingerTap() { return onTap_; }
    FingerEventList& OnFingerSwipe() { return onSwipe_; }

    // For tools that feed recorded fingers back: replace the finger list, and raise one of
    // the events with a given finger.
    void ReplaceFingers(std::vector<Finger> fingers) { fingers_ = std::move(fingers); }
    void Raise(FingerEvent event, const Finger& finger);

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

    void Queue(FingerEvent kind, int index, glm::vec2 position) { queue_.push_back({kind, index, position}); }
    void Process();
    void Apply(const Injected& input);
    Finger* Find(int index);
    float TapDistance() const { return settings_.tapPixels * ScalingFactor(); }

    Engine& engine_;
    Settings settings_;
    std::vector<Injected> queue_;
    std::vector<Finger> fingers_;
    std::map<int, LastTap> lastTaps_;
    FingerEventList onDown_, onUpdate_, onUp_, onTap_, onSwipe_;
};

}  // namespace Zorvikon
