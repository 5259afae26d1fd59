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
    for (Record& record : records_)
        if (record.handle) record.handle.destroy();
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine)
{
    Routine::CoroutineHandle handle = routine.Release();
    if (!handle) return 0;
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back();
    }
    Record& record = records_[slot];
    record.handle = handle;
    record.owner = Handle<Component>(owner);
    record.parkedFrame = 0;
    record.wakeTime = 0.0;
    record.running = false;
    record.cancelled = false;
    const RoutineId id = IdOf(slot, record.generation);
    ++live_;
    handle.promise().id = id;
    handle.promise().scheduler = this;
    owner.routines_.push_back(id);
    Resume(id);
    return IsRunning(id) ? id : 0;
}

void RoutineScheduler::Stop(RoutineId id)
{
    Record* record = Find(id);
    if (!record) return;
    if (record->running) {
        record->cancelled = true;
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
    Record* found = Find(id);
    if (!found) return;
    Record& record = *found;
    record.parkedFrame = time_.FrameCount();
    switch (wait.kind) {
    case RoutineWait::Kind::EndOfFrame: endOfFrameWaiters_.waiting.push_back(id); break;
    case RoutineWait::Kind::FixedStep: fixedStepWaiters_.waiting.push_back(id); break;
    case RoutineWait::Kind::GameSeconds:
        record.wakeTime = time_.GameTime() + wait.seconds;
        frameWaiters_.waiting.push_back(id);
        break;
    case RoutineWait::Kind::RealSeconds:
        record.wakeTime = time_.RealTime() + wait.seconds;
        frameWaiters_.waiting.push_back(id);
        break;
    default: frameWaiters_.waiting.push_back(id); break;
    }
    record.wait = std::move(wait);
}

template <class Due>
void RoutineScheduler::ResumeList(WaiterList& list, Due due)
{
    // The walked ids move to a buffer of their own, and the list takes the spare one, so
    // routines parking during the walk wait for the next walk; both keep their capacity.
    // A walk inside a walk (none today) would find the spare taken and merely allocate.
    std::vector<RoutineId> walked = std::move(list.spare);
    walked.clear();
    walked.swap(list.waiting);
    for (RoutineId id : walked) {
        Record* record = Find(id);
        if (!record) continue;  // stopped since it parked
        bool resume = true;
        if (!due(id, *record, resume)) continue;  // cancelled while its condition ran, and finished
        if (resume)
            Resume(id);
        else
            list.waiting.push_back(id);
    }
    walked.clear();
    if (list.spare.capacity() < walked.capacity()) list.spare = std::move(walked);
}

void RoutineScheduler::ResumeFrame()
{
    const std::int64_t frame = time_.FrameCount();
    const double gameTime = time_.GameTime();
    const double realTime = time_.RealTime();
    ResumeList(frameWaiters_, [&](RoutineId id, Record& record, bool& resume) {
        resume = record.parkedFrame < frame;
        if (resume) {
            // Marked running while its condition runs: a condition that stops this routine
            // (or destroys its owner) only cancels it, and the record and the condition
            // itself stay alive until the condition returns.
            record.running = true;
            switch (record.wait.kind) {
            case RoutineWait::Kind::GameSeconds: resume = gameTime >= record.wakeTime; break;
            case RoutineWait::Kind::RealSeconds: resume = realTime >= record.wakeTime; break;
            case RoutineWait::Kind::Until: resume = !record.wait.condition || record.wait.condition(); break;
            case RoutineWait::Kind::Operation: resume = !record.wait.operation || record.wait.operation->IsDone(); break;
            default: break;
            }
            record.running = false;
        }
        if (record.cancelled) {
            Finish(id);
            return false;
        }
        return true;
    });
}

void RoutineScheduler::ResumeEndOfFrame()
{
    ResumeList(endOfFrameWaiters_, [](RoutineId, Record&, bool&) { return true; });
}

void RoutineScheduler::ResumeFixedStep()
{
    ResumeList(fixedStepWaiters_, [](RoutineId, Record&, bool&) { return true; });
}

void RoutineScheduler::Resume(RoutineId id)
{
    Record* record = Find(id);
    if (!record) return;
    if (!record->owner) {
        Finish(id);
        return;
    }
    record->wait = {};
    record->running = true;
    record->handle.resume();
    // Still the same record: routines started meanwhile only grew the deque, and nothing
    // finishes a running routine.
    record->running = false;
    if (record->cancelled || record->handle.done()) Finish(id);
}

void RoutineScheduler::Finish(RoutineId id)
{
    Record* record = Find(id);
    if (!record) return;
    Routine::CoroutineHandle handle = record->handle;
    if (Component* owner = record->owner.Get()) {
        auto& ids = owner->routines_;
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }
    // The slot is free before the frame is destroyed: the routine's locals may stop or start
    // routines as they go.
    record->handle = {};
    record->owner.Reset();
    record->wait = {};
    if (++record->generation == 0) record->generation = 1;
    freeSlots_.push_back(static_cast<std::uint32_t>(id));
    --live_;
    handle.destroy();
}

}  // namespace Zorvikon
