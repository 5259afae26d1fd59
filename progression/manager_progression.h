// The meeting point of an engine's progressions: every change is raised at once to
// OnProgressUpdate; every level-up is queued and delivered in the next frame, in one batch,
// to the level-up actions.
//
//   Manager_Progression& progressions = Manager_Progression::Of(engine());
//   progressions.AddActionOnProgressLevelUp({this, &MyReaction::OnLevelUp}, 0);
//   progressions.OnProgressUpdate += {this, &MyView::OnUpdate};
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
#include <vector>

#include "engine/callback_list.h"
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

    // False, with an error line, for an action that is in already (the same callback on the
    // same object); nothing changes then.
    bool AddActionOnProgressLevelUp(LevelUpAction action, int order);
    // Nothing when the action is not in.
    void RemoveActionOnProgressLevelUp(const LevelUpAction& action);
    std::size_t ActionCount() const;
    std::size_t PendingLevelUps() const { return _progressionsLeveledUpCache.size(); }

private:
    struct OrderedAction {
        LevelUpAction action;
        int order;
    };

    void TaskCache(Engine& engine);
    void RunProgressLevelUpCache(Engine& engine);

    std::vector<Handle<Behaviour_Progression>> _progressionsLeveledUpCache;
    std::vector<OrderedAction> OnProgressLevelUpActions;  // ascending order value, stable
    bool deliveryScheduled_ = false;
    std::int64_t scheduledInFrame_ = 0;
};

}  // namespace Zorvikon::Progression
