// Routine bookkeeping: starting, parking, resuming at each point of the frame, stopping.
#include "engine/routine.h"

#include <algorithm>
#include <exception>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/time.h"

namespace Zorvikon {

void Routine::promise_type::unhandled_exception()
{
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("A routine stopped on an exception: ") + error.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown exception.");
    }
}

namespace RoutineDetail {
void Park(Routine::CoroutineHandle handle, RoutineWait wait)
{
    Routine::promise_type& promise = handle.promise();
    promise.scheduler->Park(promise.id, std::move(wait));
}
}  // namespace RoutineDetail

RoutineScheduler::~RoutineScheduler()
{
    for (auto& [id, record] : records_) record.handle.destroy();
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine)
{
    Routine::CoroutineHandle handle = routine.Release();
    if (!handle) return 0;
    RoutineId id = nextId_++;
    handle.promise().id = id;
    handle.promise().scheduler = this;
    records_.emplace(id, Record{handle, Handle<Component>(owner), {}, 0, 0.0, false, false});
    owner.routines_.push_back(id);
    Resume(id);
    return IsRunning(id) ? id : 0;
}

void RoutineScheduler::Stop(RoutineId id)
{
    auto found = records_.find(id);
    if (found == records_.end()) return;
    if (found->second.running) {
        found->second.cancelled = true;
        return;
    }
    Finish(id);
}

void RoutineScheduler::StopAll(Component& owner)
{
    std::vector<RoutineId> ids = owner.routines_;
    for (RoutineId id : ids) Stop(id);
}

void RoutineScheduler::Park(RoutineId id, RoutineWait wait)
{
    auto found = records_.find(id);
    if (found == records_.end()) return;
    Record& record = found->second;
    record.parkedFrame = time_.FrameCount();
    switch (wait.kind) {
    case RoutineWait::Kind::EndOfFrame: endOfFrameWaiters_.push_back(id); break;
    case RoutineWait::Kind::FixedStep: fixedStepWaiters_.push_back(id); break;
    case RoutineWait::Kind::GameSeconds:
        record.wakeTime = time_.GameTime() + wait.seconds;
        frameWaiters_.push_back(id);
        break;
    case RoutineWait::Kind::RealSeconds:
        record.wakeTime = time_.RealTime() + wait.seconds;
        frameWaiters_.push_back(id);
        break;
    default: frameWaiters_.push_back(id); break;
    }
    record.wait = std::move(wait);
}

void RoutineScheduler::ResumeFrame()
{
    const std::int64_t frame = time_.FrameCount();
    const double gameTime = time_.GameTime();
    const double realTime = time_.RealTime();
    std::vector<RoutineId> waiting = std::move(frameWaiters_);
    frameWaiters_.clear();
    for (RoutineId id : waiting) {
        auto found = records_.find(id);
        if (found == records_.end()) continue;
        Record& record = found->second;
        bool due = record.parkedFrame < frame;
        if (due) {
            // Marked running while its condition runs: a condition that stops this routine
            // (or destroys its owner) only cancels it, and the record and the condition
            // itself stay alive until the condition returns.
            record.running = true;
            switch (record.wait.kind) {
            case RoutineWait::Kind::GameSeconds: due = gameTime >= record.wakeTime; break;
            case RoutineWait::Kind::RealSeconds: due = realTime >= record.wakeTime; break;
            case RoutineWait::Kind::Until: due = !record.wait.condition || record.wait.condition(); break;
            case RoutineWait::Kind::Operation: due = !record.wait.operation || record.wait.operation->IsDone(); break;
            default: break;
            }
            record.running = false;
        }
        if (record.cancelled) {
            Finish(id);
            continue;
        }
        if (due)
            Resume(id);
        else
            frameWaiters_.push_back(id);
    }
}

void RoutineScheduler::ResumeEndOfFrame()
{
    std::vector<RoutineId> waiting = std::move(endOfFrameWaiters_);
    endOfFrameWaiters_.clear();
    for (RoutineId id : waiting) Resume(id);
}

void RoutineScheduler::ResumeFixedStep()
{
    std::vector<RoutineId> waiting = std::move(fixedStepWaiters_);
    fixedStepWaiters_.clear();
    for (RoutineId id : waiting) Resume(id);
}

void RoutineScheduler::Resume(RoutineId id)
{
    auto found = records_.find(id);
    if (found == records_.end()) return;
    Record& record = found->second;
    if (!record.owner) {
        Finish(id);
        return;
    }
    record.wait = {};
    record.running = true;
    record.handle.resume();
    record.running = false;
    if (record.cancelled || record.handle.done()) Finish(id);
}

void RoutineScheduler::Finish(RoutineId id)
{
    auto found = records_.find(id);
    if (found == records_.end()) return;
    Routine::CoroutineHandle handle = found->second.handle;
    if (Component* owner = found->second.owner.Get()) {
        auto& ids = owner->routines_;
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }
    records_.erase(found);
    handle.destroy();
}

}  // namespace Zorvikon
