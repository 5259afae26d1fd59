// Joining, standing in and leaving a queue.
#include "agents/action_pick_queue_position.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/transform.h"

using namespace Zorvikon;

namespace {
// Turns an agent's place in a queue into a position to move to: starting the node enters the agent
// in the queue, and each update works out its place again. The queues live in the engine's run
// state, one shared vector per identifier, so nodes with the same identifier see each other's
// agents. OnStart has to come first, because it sets the queue and the agent that the other steps
// work on.
struct QueueBook {
    Action_PickQueuePosition::Queues queues;
};
}  // namespace

Action_PickQueuePosition::Queues& Action_PickQueuePosition::queueTransforms(Engine& engine)
{
    return engine.RunState<QueueBook>().queues;
}

void Action_PickQueuePosition::OnStart(TreeContext& context)
{
    Object& agent = context.self;
    agent_ = agent;
    if (!queueRoot) {
        GameManager* game = GameManager::instance.Get(agent);
        if (Object* root = game ? game->GetObjectOfId(id) : nullptr) queueRoot = *root;
    }
    if (!queueRoot) return;
    Queues& queues = queueTransforms(agent.engine());
    std::shared_ptr<Queue>& shared = queues[id];
    if (!shared) shared = std::make_shared<Queue>();
    if (!list_) list_ = shared;
    const bool queued = std::any_of(list_->begin(), list_->end(), [&](const Handle<Object>& entry) { return entry.Get() == &agent; });
    if (!queued) list_->emplace_back(agent);
}

NodeStatus Action_PickQueuePosition::OnUpdate(TreeContext& context)
{
    const Object* root = queueRoot.Get();
    if (!root || !list_) return NodeStatus::Failure;
    // Dead agents go before the places are counted: with the front one of three gone, the other
    // two get 0 and 1 instead of 1 and 2.
    std::erase_if(*list_, [](const Handle<Object>& entry) {
        const Object* agent = entry.Get();
        return !agent || agent->IsPendingDestroy();
    });
    Object& agent = context.self;
    int index = -1;
    for (std::size_t i = 0; i < list_->size(); ++i)
        if ((*list_)[i].Get() == &agent) index = static_cast<int>(i);
    const Transform& head = root->transform();
    // Facing the way the queue faces: the root's rotation carries its forward.
    agent.transform().SetRotation(head.Rotation());
    // An agent no longer queued is sent a unit ahead of the root, as the index -1 gives.
    context.blackboard.Set(Blackboard::kMoveToPosition, head.Position() - head.Forward() * static_cast<float>(index));
    return NodeStatus::Success;
}

void Action_PickQueuePosition::RemoveFromQueue()
{
    if (!list_) return;
    const Object* agent = agent_.Get();
    const auto found = std::find_if(list_->begin(), list_->end(), [&](const Handle<Object>& entry) { return entry.Get() == agent; });
    // A destroyed agent and a dead entry both give null and would match each other, so nothing is
    // erased without a live agent; OnUpdate drops the dead entries.
    if (found != list_->end() && agent) list_->erase(found);
}
