// Frame time as the engine measured it: scaled and unscaled, fixed step, time since start.
#pragma once

#include <cstdint>

namespace Zorvikon {

class Time {
public:
    // Frame time of the current frame in game seconds (scaled by the time scale).
    float DeltaTime() const { return deltaTime_; }
    // Game frame time smoothed over the last frames: each frame moves it a fifth of the way
    // to its own frame time (the first frame sets it), so one slow frame does not jolt what
    // moves by it.
    float SmoothDeltaTime() const { return smoothDeltaTime_; }
    // Frame time of the current frame in real seconds.
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale >= 0.0f ? scale : 0.0f; }
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds > 0.0f ? seconds : fixedDeltaTime_; }
    // Seconds since the engine started, in game time and in real time.
    double GameTime() const { return gameTime_; }
    double RealTime() const { return realTime_; }
    // Frames begun so far; 0 before the first tick.
    std::int64_t FrameCount() const { return frameCount_; }
    // Whether the engine is running a physics step (its fixed-step calls, the world's step,
    // the routines waiting for it): code that moves things by a time step takes
    // FixedDeltaTime then, DeltaTime otherwise. See StepSeconds.
    bool InFixedStep() const { return inFixedStep_; }
    float StepSeconds() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }

private:
    friend class Engine;
    void BeginFrame(float unscaledSeconds)
    {
        ++frameCount_;
        unscaledDeltaTime_ = unscaledSeconds;
        deltaTime_ = unscaledSeconds * timeScale_;
        smoothDeltaTime_ = frameCount_ == 1 ? deltaTime_ : smoothDeltaTime_ + (deltaTime_ - smoothDeltaTime_) * kSmoothing;
        realTime_ += unscaledSeconds;
        gameTime_ += deltaTime_;
    }

    static constexpr float kSmoothing = 0.2f;

    float deltaTime_ = 0.0f;
    float smoothDeltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float fixedDeltaTime_ = 0.02f;
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace Zorvikon
