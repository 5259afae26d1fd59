// Routines: coroutines owned by a component that wait across frames. A routine's first
// step runs inside the call that starts it; each `co_await` parks it until the engine
// resumes it at the matching point of a later frame. Deactivating or destroying the owner
// drops the routine, even while it is parked.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async_operation.h"
#include "engine/coroutine.h"
#include "engine/handle.h"

namespace Zorvikon {

class Component;
class RoutineScheduler;
class Time;
using RoutineId = std::uint64_t;

class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        RoutineId id = 0;
        // The scheduler of the owner's engine, set when the routine starts.
        RoutineScheduler* scheduler = nullptr;
    };
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine()
    {
        if (handle_) handle_.destroy();
    }

private:
    friend class RoutineScheduler;
    explicit Routine(CoroutineHandle handle) : handle_(handle) {}
    CoroutineHandle Release() { return std::exchange(handle_, {}); }

    CoroutineHandle handle_;
};

// What a parked routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, EndOfFrame, FixedStep, GameSeconds, RealSeconds, Until, Operation };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation> operation;
};

namespace RoutineDetail {
void Park(Routine::CoroutineHandle handle, RoutineWait wait);

struct Awaiter {
    RoutineWait wait;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Routine::CoroutineHandle handle) { Park(handle, std::move(wait)); }
    void await_resume() const noexcept {}
};
}  // namespace RoutineDetail

namespace RoutineDetail {
inline Awaiter MakeAwaiter(RoutineWait::Kind kind, double seconds = 0.0)
{
    Awaiter awaiter;
    awaiter.wait.kind = kind;
    awaiter.wait.seconds = seconds;
    return awaiter;
}
}  // namespace RoutineDetail

// Resumes in the routine step of the next frame (after the per-frame calls).
inline RoutineDetail::Awaiter WaitNextFrame() { return RoutineDetail::MakeAwaiter(RoutineWait::Kind::NextFrame); }
// Resumes at the end of the current frame, after drawing.
inline RoutineDetail::Awaiter WaitEndOfFrame() { return RoutineDetail::MakeAwaiter(RoutineWait::Kind::EndOfFrame); }
// Resumes after the next physics step.
inline RoutineDetail::Awaiter WaitFixedStep() { return RoutineDetail::MakeAwaiter(RoutineWait::Kind::FixedStep); }
// Resumes once that many seconds of game time (scaled) have passed.
inline RoutineDetail::Awaiter WaitSeconds(double seconds)
{
    return RoutineDetail::MakeAwaiter(RoutineWait::Kind::GameSeconds, seconds);
}
// Resumes once that many seconds of real time (unscaled) have passed.
inline RoutineDetail::Awaiter WaitRealSeconds(double seconds)
{
    return RoutineDetail::MakeAwaiter(RoutineWait::Kind::RealSeconds, seconds);
}
// Resumes in the routine step of the first later frame in which the condition holds.
// Name the condition before awaiting (`auto ready = [...] { ... }; co_await WaitUntil(ready);`):
// g++ 12 destroys twice a lambda temporary with non-trivial captures written inside the
// co_await expression itself.
inline RoutineDetail::Awaiter WaitUntil(std::function<bool()> condition)
{
    RoutineDetail::Awaiter awaiter = RoutineDetail::MakeAwaiter(RoutineWait::Kind::Until);
    awaiter.wait.condition = std::move(condition);
    return awaiter;
}
// Resumes in the routine step of the first frame after the operation completed.
inline RoutineDetail::Awaiter WaitFor(std::shared_ptr<AsyncOperation> operation)
{
    RoutineDetail::Awaiter awaiter = RoutineDetail::MakeAwaiter(RoutineWait::Kind::Operation);
    awaiter.ready = !operation || operation->IsDone();
    awaiter.wait.operation = std::move(operation);
    return awaiter;
}

// The engine's book of routines. Records stay put while a routine runs (they live in a
// deque that only grows; a finished routine's slot is reused under a new generation, so
// its old id reads as not running); a routine stopped while it runs is destroyed as soon
// as it parks or ends. A frame where nothing starts or ends allocates nothing: the waiter
// lists keep their buffers, and ids name their slot, so no lookup hashes.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(Component& owner);
    bool IsRunning(RoutineId id) const { return Find(id) != nullptr; }
    std::size_t Count() const { return live_; }

    void Park(RoutineId id, RoutineWait wait);

    void ResumeFrame();
    void ResumeEndOfFrame();
    void ResumeFixedStep();

private:
    struct Record {
        Routine::CoroutineHandle handle;  // empty while the slot is free
        Handle<Component> owner;
        RoutineWait wait;
        std::int64_t parkedFrame = 0;
        double wakeTime = 0.0;
        std::uint32_t generation = 1;
        bool running = false;
        bool cancelled = false;
    };
    // A waiter list and the spare buffer its walk swaps in.
    struct WaiterList {
        std::vector<RoutineId> waiting;
        std::vector<RoutineId> spare;
    };

    static RoutineId IdOf(std::uint32_t slot, std::uint32_t generation)
    {
        return (static_cast<RoutineId>(generation) << 32) | slot;
    }
    Record* Find(RoutineId id)
    {
        const auto slot = static_cast<std::uint32_t>(id);
        if (slot >= records_.size()) return nullptr;
        Record& record = records_[slot];
        return record.handle && IdOf(slot, record.generation) == id ? &record : nullptr;
    }
    const Record* Find(RoutineId id) const { return const_cast<RoutineScheduler*>(this)->Find(id); }

    // Resumes every waiter of the list that `due` lets go; the others wait on.
    template <class Due>
    void ResumeList(WaiterList& list, Due due);
    void Resume(RoutineId id);
    void Finish(RoutineId id);

    const Time& time_;
    std::deque<Record> records_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t live_ = 0;
    WaiterList frameWaiters_;
    WaiterList endOfFrameWaiters_;
    WaiterList fixedStepWaiters_;
};

}  // namespace Zorvikon
