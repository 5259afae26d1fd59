// Node bookkeeping and the composite and repeat nodes.
#include "engine/ai/behaviour_tree.h"

namespace Zorvikon {

NodeStatus Node::Tick(TreeContext& context)
{
    if (!running_) {
        running_ = true;
        OnStart(context);
    }
    const NodeStatus status = OnUpdate(context);
    if (status != NodeStatus::Running) {
        // The flag falls before OnStop runs, so IsRunning() is already false there and the next
        // Tick starts the node afresh.
        running_ = false;
        OnStop(context);
    }
    return status;
}

void Node::Abort(TreeContext& context)
{
    if (!running_) return;
    AbortChildren(context);
    running_ = false;
    OnStop(context);
}

Node& Composite::Add(std::unique_ptr<Node> child)
{
    children_.push_back(std::move(child));
    return *children_.back();
}

void Composite::OnStart(TreeContext& /*context*/) { current_ = 0; }

void Composite::AbortChildren(TreeContext& context)
{
    // current_ equals the child count once the walk has passed the last child, hence the bound. A
    // child that is not running ignores the Abort.
    if (current_ < children_.size()) children_[current_]->Abort(context);
}

NodeStatus Composite::Walk(TreeContext& context, NodeStatus stopOn, NodeStatus otherwise)
{
    // current_ outlives the tick: if child 0 finished and child 1 is running, the next tick
    // resumes at child 1 without ticking child 0 again.
    for (; current_ < children_.size(); ++current_) {
        const NodeStatus status = children_[current_]->Tick(context);
        if (status == NodeStatus::Running) return NodeStatus::Running;
        if (status == stopOn) return stopOn;
    }
    return otherwise;
}

NodeStatus Repeat::OnUpdate(TreeContext& context)
{
    if (!child_) return NodeStatus::Failure;
    if (times_ >= 0 && finished_ >= times_) return NodeStatus::Success;
    if (child_->Tick(context) == NodeStatus::Running) return NodeStatus::Running;
    ++finished_;
    // A finished run still reports Running while more are due: with times_ at 2, the first finish
    // gives Running and the second Success.
    return times_ >= 0 && finished_ >= times_ ? NodeStatus::Success : NodeStatus::Running;
}

void Repeat::AbortChildren(TreeContext& context)
{
    if (child_) child_->Abort(context);
}

}  // namespace Zorvikon
