// Delayed calls that belong to no component: after some game or real seconds, or at the
// end of the current frame.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Zorvikon {

enum class TimeKind { Game, Real };
using TimerId = std::uint64_t;

class Timers {
public:
    TimerId After(double seconds, TimeKind kind, std::function<void()> call);
    // Runs at the end of this frame (of the next one when asked outside a frame).
    TimerId AtEndOfFrame(std::function<void()> call);
    void Cancel(TimerId id);
    bool IsPending(TimerId id) const;
    std::size_t Count() const { return timed_.size() + endOfFrame_.size(); }

    // The engine's clock moves these on: the times of a frame are known from its start,
    // so a delay asked at any point of the frame counts from that frame's time.
    void BeginFrame(double gameTime, double realTime)
    {
        gameTime_ = gameTime;
        realTime_ = realTime;
    }
    void Advance(double gameTime, double realTime);
    void RunEndOfFrame();

private:
    struct Timer {
        TimerId id;
        TimeKind kind;
        double dueTime;
        std::function<void()> call;
    };

    // Runs what the step moved into running_; the list keeps its buffer for the next step.
    void RunRunning();

    std::vector<Timer> timed_;
    std::vector<Timer> running_;  // the step being run
    std::vector<Timer> endOfFrame_;
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    TimerId nextId_ = 1;
};

}  // namespace Zorvikon
