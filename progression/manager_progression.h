// The meeting point of an engine's progressions: every change is raised at once to
// OnProgressUpdate; every level-up is queued and delivered in the next frame, in one batch,
// to the level-up actions.
//
//   Manager_Progression& progressions = Manager_Progression::Of(engine());
//   KeepUntilDisabled(progressions.AddActionOnProgressLevelUp({this, &MyReaction::OnLevelUp}, 0));
//   KeepUntilDisabled(progressions.OnProgressUpdate.Add({this, &MyView::OnUpdate}));
//
// Delivery: level-ups registered during frame N reach the actions at the timers point of
// frame N + 1 (at the first frame's timers point when registered between frames). Actions
// run in ascending order value, equal values in the order they were added; each action is
// called once for every level-up in the batch, in the order they happened (a progression
// that levelled up twice is there twice). A progression destroyed before its delivery is
// passed over. A level-up registered while a batch is delivered waits for a batch of its
// own, in the next frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/callback_list.h"
#include "engine/connection.h"
#include "engine/delegate.h"
#include "engine/handle.h"

namespace Zorvikon {
class Engine;
}

namespace Zorvikon::Progression {

class Behaviour_Progression;

class Manager_Progression {
public:
    using LevelUpAction = Delegate<void(Behaviour_Progression&)>;

    static Manager_Progression& Of(Engine& engine);

    // Raised at every change of any progression of the engine; a plain list anyone may add
    // to, remove from or clear.
    CallbackList<Behaviour_Progression&> OnProgressUpdate;

    void RegisterProgressionUpdate(Behaviour_Progression& progression);
    void RegisterProgressionLevelUp(Behaviour_Progression& progression);

    // The connection takes the action out again. An action that is in already (the same
    // callback on the same object) is refused with an error line and an empty connection;
    // nothing changes then.
    Connection AddActionOnProgressLevelUp(LevelUpAction action, int order);
    // Nothing when the action is not in.
    void RemoveActionOnProgressLevelUp(const LevelUpAction& action) { RemoveAction(action.Identity()); }
    std::size_t ActionCount() const;
    std::size_t PendingLevelUps() const { return _progressionsLeveledUpCache.size(); }

private:
    struct OrderedAction {
        LevelUpAction action;
        int order;
    };

    static void RemoveEntry(void* manager, const DelegateIdentity& action)
    {
        static_cast<Manager_Progression*>(manager)->RemoveAction(action);
    }
    void RemoveAction(const DelegateIdentity& action);
    void TaskCache(Engine& engine);
    void RunProgressLevelUpCache(Engine& engine);

    std::vector<Handle<Behaviour_Progression>> _progressionsLeveledUpCache;
    std::vector<OrderedAction> OnProgressLevelUpActions;  // ascending order value, stable
    // Lives as long as this manager, so its connections know when it is gone.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    bool deliveryScheduled_ = false;
    std::int64_t scheduledInFrame_ = 0;
};

}  // namespace Zorvikon::Progression
