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
    // Rethrowing is how the exception's type is found. It goes no further than the log, so only
    // this routine ends and the scheduler carries on.
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("A routine stopped on an exception: ") + error.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown exception.");
    }
}

namespace RoutineDetail {
void ConditionAwaiter::await_suspend(Routine::CoroutineHandle handle)
{
    Routine::promise_type& promise = handle.promise();
    promise.scheduler->ParkUntil(promise.id, std::move(condition));
}

void OperationAwaiter::await_suspend(Routine::CoroutineHandle handle)
{
    Routine::promise_type& promise = handle.promise();
    promise.scheduler->ParkFor(promise.id, std::move(operation));
}
}  // namespace RoutineDetail

namespace {
bool HasPayload(RoutineWaitKind kind) { return kind == RoutineWaitKind::Until || kind == RoutineWaitKind::Operation; }
}  // namespace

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
        payloads_.emplace_back();
    }
    Record& record = records_[slot];
    record.handle = handle;
    record.owner = Handle<Component>(owner);
    record.kind = RoutineWaitKind::NextFrame;
    record.parkedFrame = 0;
    record.wakeTime = 0.0;
    record.running = false;
    record.cancelled = false;
    const RoutineId id = IdOf(slot, record.generation);
    ++live_;
    handle.promise().id = id;
    handle.promise().scheduler = this;
    owner.routines_.push_back(id);
    Resume(slot);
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
    Finish(static_cast<std::uint32_t>(id));
}

void RoutineScheduler::StopAll(Component& owner)
{
    // Copied because Finish removes ids from the owner's list during the loop.
    std::vector<RoutineId> ids = owner.routines_;
    for (RoutineId id : ids) Stop(id);
}

RoutineScheduler::Payload* RoutineScheduler::ParkWithPayload(RoutineId id, RoutineWaitKind kind)
{
    Record* record = Find(id);
    if (!record) return nullptr;
    record->kind = kind;
    record->parkedFrame = time_.FrameCount();
    frameWaiters_.waiting.push_back(id);
    return &payloads_[static_cast<std::uint32_t>(id)];
}

void RoutineScheduler::ParkUntil(RoutineId id, std::function<bool()> condition)
{
    if (Payload* payload = ParkWithPayload(id, RoutineWaitKind::Until)) payload->condition = std::move(condition);
}

void RoutineScheduler::ParkFor(RoutineId id, std::shared_ptr<AsyncOperation> operation)
{
    if (Payload* payload = ParkWithPayload(id, RoutineWaitKind::Operation)) payload->operation = std::move(operation);
}

std::vector<RoutineId> RoutineScheduler::TakeWalk(WaiterList& list)
{
    // The walked ids take the spare buffer and the list keeps its own, so both keep their
    // capacity. A walk inside a walk (none today) would find the spare taken and merely
    // allocate.
    std::vector<RoutineId> walked = std::move(list.spare);
    walked.clear();
    walked.swap(list.waiting);
    return walked;
}

void RoutineScheduler::EndWalk(WaiterList& list, std::vector<RoutineId>& walked)
{
    walked.clear();
    if (list.spare.capacity() < walked.capacity()) list.spare = std::move(walked);
}

void RoutineScheduler::ResumeFrame()
{
    if (frameWaiters_.waiting.empty()) return;
    const std::int64_t frame = time_.FrameCount();
    const double gameTime = time_.GameTime();
    const double realTime = time_.RealTime();
    std::vector<RoutineId> walked = TakeWalk(frameWaiters_);
    for (RoutineId id : walked) {
        Record* record = Find(id);
        if (!record) continue;  // stopped since it parked
        bool resume = record->parkedFrame < frame;
        if (resume) {
            switch (record->kind) {
            case RoutineWaitKind::GameSeconds: resume = gameTime >= record->wakeTime; break;
            case RoutineWaitKind::RealSeconds: resume = realTime >= record->wakeTime; break;
            case RoutineWaitKind::Until: {
                // Marked running while its condition runs: a condition that stops this
                // routine (or destroys its owner) only cancels it, and the condition itself
                // stays alive until it returns. It may start routines, which can move the
                // records: look the record up again afterwards.
                const std::function<bool()>& condition = payloads_[static_cast<std::uint32_t>(id)].condition;
                record->running = true;
                resume = !condition || condition();
                record = &records_[static_cast<std::uint32_t>(id)];
                record->running = false;
                if (record->cancelled) {
                    Finish(static_cast<std::uint32_t>(id));
                    continue;
                }
                break;
            }
            case RoutineWaitKind::Operation: {
                const std::shared_ptr<AsyncOperation>& operation = payloads_[static_cast<std::uint32_t>(id)].operation;
                resume = !operation || operation->IsDone();
                break;
            }
            default: break;
            }
        }
        if (resume)
            Resume(static_cast<std::uint32_t>(id));
        else
            frameWaiters_.waiting.push_back(id);
    }
    EndWalk(frameWaiters_, walked);
}

void RoutineScheduler::ResumeAll(WaiterList& list)
{
    if (list.waiting.empty()) return;  // most frames, for the physics step and the end of frame
    std::vector<RoutineId> walked = TakeWalk(list);
    for (RoutineId id : walked)
        if (Find(id)) Resume(static_cast<std::uint32_t>(id));
    EndWalk(list, walked);
}

void RoutineScheduler::ResumeEndOfFrame() { ResumeAll(endOfFrameWaiters_); }

void RoutineScheduler::ResumeFixedStep() { ResumeAll(fixedStepWaiters_); }

void RoutineScheduler::Resume(std::uint32_t slot)
{
    Record* record = &records_[slot];
    if (!record->owner) {
        Finish(slot);
        return;
    }
    record->running = true;
    if (HasPayload(record->kind)) {
        // Marked running first: what the payload held may stop this routine or start others
        // as it goes.
        record->kind = RoutineWaitKind::NextFrame;
        {
            Payload released = std::exchange(payloads_[slot], {});
        }
        record = &records_[slot];
        if (record->cancelled) {
            record->running = false;
            Finish(slot);
            return;
        }
    }
    const Routine::CoroutineHandle handle = record->handle;
    handle.resume();
    // Routines started meanwhile may have moved the records; nothing finishes a running
    // routine, so the slot is still its own.
    record = &records_[slot];
    record->running = false;
    if (record->cancelled || handle.done()) Finish(slot);
}

void RoutineScheduler::Finish(std::uint32_t slot)
{
    Record& record = records_[slot];
    Routine::CoroutineHandle handle = record.handle;
    const RoutineId id = IdOf(slot, record.generation);
    if (Component* owner = record.owner.Get()) {
        auto& ids = owner->routines_;
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }
    // The slot is free before the payload and the frame are destroyed: what they hold may
    // stop or start routines as it goes.
    record.handle = {};
    record.owner.Reset();
    if (++record.generation == 0) record.generation = 1;
    freeSlots_.push_back(slot);
    --live_;
    {
        Payload released = std::exchange(payloads_[slot], {});
    }
    handle.destroy();
}

}  // namespace Zorvikon
