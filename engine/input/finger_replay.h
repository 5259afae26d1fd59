// Feeds recorded fingers back to the touch facility as if a player touched the screen:
// each frame's sample becomes the downs, moves and ups the device would have reported, so
// the facility itself raises down, update, up, tap and swipe, the UI presses what is
// under them, and every reader of the frame sees the same fingers.
//
// The source works in the input phase, after the facility's own refresh; what it feeds in
// frame N is seen by everyone in frame N + 1. A sample with an age below 0 is a frame
// without a finger. Replayed fingers take indexes of their own (kIndexBase + the recorded
// index), so a real touch at the same time neither moves nor lifts them. When the samples
// run out, or the replay is stopped or destroyed, a finger it holds down is lifted: a
// replay never leaves a finger pressed.
//
//   FingerReplay replay(engine);
//   replay.Play(record.recordedFingers());
#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/input/finger.h"

namespace Zorvikon {

class FingerReplay {
public:
    static constexpr int kIndexBase = 1 << 16;
    static bool IsReplayed(const Finger& finger) { return finger.Index >= kIndexBase - 1; }

    explicit FingerReplay(Engine& engine);
    ~FingerReplay();
    FingerReplay(const FingerReplay&) = delete;
    FingerReplay& operator=(const FingerReplay&) = delete;

    // Starts over with these samples, one a frame from the next input phase on.
    void Play(std::vector<Finger> samples);
    void Stop();
    bool IsPlaying() const { return playing_; }
    // The samples fed so far.
    std::size_t Fed() const { return next_; }

private:
    void Step();
    void Lift();

    Engine& engine_;
    ScopedConnection handler_;
    std::vector<Finger> samples_;
    std::size_t next_ = 0;
    bool playing_ = false;
    bool pressed_ = false;
    int pressedIndex_ = 0;
    glm::vec2 pressedAt_{0.0f};
};

}  // namespace Zorvikon
