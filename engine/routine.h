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
#include "engine/time.h"

namespace Zorvikon {

class Component;
class RoutineScheduler;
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

// What a parked routine waits for. Only WaitUntil and WaitFor carry a payload (a condition,
// an operation); the other waits are a kind and a number, so awaiting them moves nothing
// that allocates or counts references.
enum class RoutineWaitKind : std::uint8_t { NextFrame, EndOfFrame, FixedStep, GameSeconds, RealSeconds, Until, Operation };

namespace RoutineDetail {
// A wait without payload.
struct Awaiter {
    RoutineWaitKind kind = RoutineWaitKind::NextFrame;
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    inline void await_suspend(Routine::CoroutineHandle handle);
    void await_resume() const noexcept {}
};

struct ConditionAwaiter {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle handle);
    void await_resume() const noexcept {}
};

struct OperationAwaiter {
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() const noexcept { return !operation || operation->IsDone(); }
    void await_suspend(Routine::CoroutineHandle handle);
    void await_resume() const noexcept {}
};
}  // namespace RoutineDetail

// Resumes in the routine step of the next frame (after the per-frame calls).
inline RoutineDetail::Awaiter WaitNextFrame() { return {RoutineWaitKind::NextFrame}; }
// Resumes at the end of the current frame, after drawing.
inline RoutineDetail::Awaiter WaitEndOfFrame() { return {RoutineWaitKind::EndOfFrame}; }
// Resumes after the next physics step.
inline RoutineDetail::Awaiter WaitFixedStep() { return {RoutineWaitKind::FixedStep}; }
// Resumes once that many seconds of game time (scaled) have passed.
inline RoutineDetail::Awaiter WaitSeconds(double seconds) { return {RoutineWaitKind::GameSeconds, seconds}; }
// Resumes once that many seconds of real time (unscaled) have passed.
inline RoutineDetail::Awaiter WaitRealSeconds(double seconds) { return {RoutineWaitKind::RealSeconds, seconds}; }
// Resumes in the routine step of the first later frame in which the condition holds.
// Name the condition before awaiting (`auto ready = [...] { ... }; co_await WaitUntil(ready);`):
// g++ 12 destroys twice a lambda temporary with non-trivial captures written inside the
// co_await expression itself.
inline RoutineDetail::ConditionAwaiter WaitUntil(std::function<bool()> condition) { return {std::move(condition)}; }
// Resumes in the routine step of the first frame after the operation completed.
inline RoutineDetail::OperationAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation)
{
    return {std::move(operation)};
}

// The engine's book of routines. A routine's record is found by its id's slot (a finished
// routine's slot is reused under a new generation, so its old id reads as not running); a
// routine stopped while it runs is destroyed as soon as it parks or ends. The records the
// frame walks are small and sit in one array; a wait's payload lives apart, in storage that
// never moves, so a condition stays put while it runs even if it starts routines. A frame
// where nothing starts or ends allocates nothing: the waiter lists keep their buffers.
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

    // Parks the running routine `id` until its wait is over.
    void Park(RoutineId id, RoutineWaitKind kind, double seconds)
    {
        Record* record = Find(id);
        if (!record) return;
        record->kind = kind;
        record->parkedFrame = time_.FrameCount();
        switch (kind) {
        case RoutineWaitKind::NextFrame: break;
        case RoutineWaitKind::EndOfFrame: endOfFrameWaiters_.waiting.push_back(id); return;
        case RoutineWaitKind::FixedStep: fixedStepWaiters_.waiting.push_back(id); return;
        case RoutineWaitKind::GameSeconds: record->wakeTime = time_.GameTime() + seconds; break;
        case RoutineWaitKind::RealSeconds: record->wakeTime = time_.RealTime() + seconds; break;
        default: break;
        }
        frameWaiters_.waiting.push_back(id);
    }
    void ParkUntil(RoutineId id, std::function<bool()> condition);
    void ParkFor(RoutineId id, std::shared_ptr<AsyncOperation> operation);

    void ResumeFrame();
    void ResumeEndOfFrame();
    void ResumeFixedStep();

private:
    // What the frame's walks read and write.
    struct Record {
        Routine::CoroutineHandle handle;  // empty while the slot is free
        Handle<Component> owner;
        std::int64_t parkedFrame = 0;
        double wakeTime = 0.0;
        std::uint32_t generation = 1;
        RoutineWaitKind kind = RoutineWaitKind::NextFrame;
        bool running = false;
        bool cancelled = false;
    };
    // What only WaitUntil and WaitFor use; same slot as the record.
    struct Payload {
        std::function<bool()> condition;
        std::shared_ptr<AsyncOperation> operation;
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
        return record.handle && record.generation == static_cast<std::uint32_t>(id >> 32) ? &record : nullptr;
    }
    const Record* Find(RoutineId id) const { return const_cast<RoutineScheduler*>(this)->Find(id); }

    // Moves the list's ids to a buffer of their own for the walk; routines parking during
    // the walk land in the list again and wait for the next walk.
    std::vector<RoutineId> TakeWalk(WaiterList& list);
    void EndWalk(WaiterList& list, std::vector<RoutineId>& walked);
    Payload* ParkWithPayload(RoutineId id, RoutineWaitKind kind);
    void ResumeAll(WaiterList& list);
    void Resume(std::uint32_t slot);
    void Finish(std::uint32_t slot);

    const Time& time_;
    // Grows while routines run (a routine may start others): hold slots, not references,
    // across a resume or a condition.
    std::vector<Record> records_;
    std::deque<Payload> payloads_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t live_ = 0;
    WaiterList frameWaiters_;
    WaiterList endOfFrameWaiters_;
    WaiterList fixedStepWaiters_;
};

inline void RoutineDetail::Awaiter::await_suspend(Routine::CoroutineHandle handle)
{
    Routine::promise_type& promise = handle.promise();
    promise.scheduler->Park(promise.id, kind, seconds);
}

}  // namespace Zorvikon
