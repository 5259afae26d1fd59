// Turning samples into injected touches.
#include "engine/input/finger_replay.h"

#include <utility>

#include "engine/input/touch_input.h"

namespace Zorvikon {

FingerReplay::FingerReplay(Engine& engine) : engine_(engine)
{
    // After the touch module's handler, added when the session was set up.
    handler_ = engine.AddPhaseHandler(FramePhase::Input, [this] { Step(); });
}

FingerReplay::~FingerReplay()
{
    Lift();
    handler_.Disconnect();
}

void FingerReplay::Play(std::vector<Finger> samples)
{
    Lift();
    samples_ = std::move(samples);
    next_ = 0;
    playing_ = true;
}

void FingerReplay::Stop()
{
    Lift();
    playing_ = false;
}

void FingerReplay::Lift()
{
    if (!pressed_) return;
    TouchInput::Of(engine_).InjectUp(pressedIndex_, pressedAt_);
    pressed_ = false;
}

void FingerReplay::Step()
{
    if (!playing_) return;
    if (next_ >= samples_.size()) {
        Stop();
        return;
    }
    const Finger& sample = samples_[next_++];
    TouchInput& touch = TouchInput::Of(engine_);
    if (sample.Age < 0.0f) {
        Lift();
        return;
    }
    const int index = kIndexBase + sample.Index;
    if (pressed_ && index != pressedIndex_) Lift();
    if (sample.Down) {
        // Down and up in one frame: it went down where it started.
        touch.InjectDown(index, sample.Up ? sample.StartScreenPosition : sample.ScreenPosition);
        pressed_ = true;
    } else if (sample.Set || sample.Up) {
        if (pressed_)
            touch.InjectMove(index, sample.ScreenPosition);
        else
            touch.InjectDown(index, sample.ScreenPosition);  // the recording began mid-touch
        pressed_ = true;
    }
    pressedIndex_ = index;
    pressedAt_ = sample.ScreenPosition;
    if (sample.Up && pressed_) {
        touch.InjectUp(index, sample.ScreenPosition);
        pressed_ = false;
    }
    if (next_ >= samples_.size()) Stop();
}

}  // namespace Zorvikon
