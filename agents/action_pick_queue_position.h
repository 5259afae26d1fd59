// A behaviour-tree action that lines agents up behind a queue root: the first agent of a
// queue stands on the root, each next one a unit further back along the root's forward.
//
// Its start step puts the running agent at the end of the queue named `id` (once); its
// update step faces the agent along the root and writes the agent's place to the tree's
// move-to position, and succeeds (a MoveTo after it walks there). An agent leaves with
// RemoveFromQueue, and the ones behind it move up at their next update.
//
// The queues are kept per engine and hold their agents weakly: a destroyed agent drops out
// at the next update of anyone in its queue, and a scene loaded again starts with the
// queues its agents make, not with their ghosts. Without a root (none set and no object
// with the identifier `id`) the update fails and writes nothing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ai/behaviour_tree.h"
#include "engine/handle.h"
#include "engine/object.h"

class Action_PickQueuePosition : public Zorvikon::Node {
public:
    using Queue = std::vector<Zorvikon::Handle<Zorvikon::Object>>;
    // The queues of one engine, by identifier.
    using Queues = std::map<std::string, std::shared_ptr<Queue>, std::less<>>;

    std::string id;
    Zorvikon::Handle<Zorvikon::Object> queueRoot;

    // Takes the agent that last ran this node out of its queue.
    void RemoveFromQueue();
    // The agents of the queue, front first (dead ones already dropped at the last update).
    const Queue* list() const { return list_.get(); }

    static Queues& queueTransforms(Zorvikon::Engine& engine);

protected:
    void OnStart(Zorvikon::TreeContext& context) override;
    Zorvikon::NodeStatus OnUpdate(Zorvikon::TreeContext& context) override;

private:
    std::shared_ptr<Queue> list_;
    Zorvikon::Handle<Zorvikon::Object> agent_;
};
