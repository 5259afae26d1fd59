// Behaviour trees: nodes that start, update and stop, and report success, failure or that
// they are still running; sequences, selectors and repeats put them together.
//
//   auto root = std::make_unique<Sequence>();
//   root->Emplace<PickPlace>();      // a node of the game's
//   root->Emplace<MoveTo>();         // walks to the blackboard's move-to position
//   runner.root = std::move(root);   // a BehaviourTreeRunner ticks it once a frame
//
// Tick() starts a node that is not running (OnStart), updates it (OnUpdate) and, once the
// update reports success or failure, stops it (OnStop) in the same tick. Abort() stops a
// running node, its running children first, without finishing it. A node keeps its own
// state, so each runner owns a tree of its own.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ai/blackboard.h"

namespace Zorvikon {

class Object;

enum class NodeStatus { Success, Failure, Running };

// What a node works on during one tick: the object whose runner ticks the tree and the
// tree's blackboard.
struct TreeContext {
    Object& self;
    Blackboard& blackboard;
};

class Node {
public:
    virtual ~Node() = default;

    NodeStatus Tick(TreeContext& context);
    void Abort(TreeContext& context);
    bool IsRunning() const { return running_; }

protected:
    virtual void OnStart(TreeContext& /*context*/) {}
    virtual NodeStatus OnUpdate(TreeContext& context) = 0;
    virtual void OnStop(TreeContext& /*context*/) {}
    // Composites abort their running child here, before their own OnStop.
    virtual void AbortChildren(TreeContext& /*context*/) {}

private:
    bool running_ = false;
};

// Children ticked in order, moving on within one tick while they finish at once.
class Composite : public Node {
public:
    Node& Add(std::unique_ptr<Node> child);
    template <class T, class... A>
    T& Emplace(A&&... arguments)
    {
        auto child = std::make_unique<T>(std::forward<A>(arguments)...);
        T& added = *child;
        Add(std::move(child));
        return added;
    }
    std::size_t ChildCount() const { return children_.size(); }

protected:
    void OnStart(TreeContext& context) override;
    void AbortChildren(TreeContext& context) override;
    // Ticks the children from the current one on; a child reporting `stopOn` ends the walk
    // with that status, and finishing them all gives `otherwise`.
    NodeStatus Walk(TreeContext& context, NodeStatus stopOn, NodeStatus otherwise);

private:
    std::vector<std::unique_ptr<Node>> children_;
    std::size_t current_ = 0;
};

// Succeeds when every child succeeds, in order; fails at the first child that fails.
// Without children it succeeds.
class Sequence : public Composite {
protected:
    NodeStatus OnUpdate(TreeContext& context) override { return Walk(context, NodeStatus::Failure, NodeStatus::Success); }
};

// Succeeds at the first child that succeeds, in order; fails when every child fails.
// Without children it fails.
class Selector : public Composite {
protected:
    NodeStatus OnUpdate(TreeContext& context) override { return Walk(context, NodeStatus::Success, NodeStatus::Failure); }
};

// Runs its child again each time it finishes, whatever it reported, `times` times in all
// (then succeeds), or for ever when `times` is negative. At most one run of the child
// finishes per tick. Without a child it fails.
class Repeat : public Node {
public:
    explicit Repeat(std::unique_ptr<Node> child, int times = -1) : child_(std::move(child)), times_(times) {}
    int RunsFinished() const { return finished_; }

protected:
    void OnStart(TreeContext& /*context*/) override { finished_ = 0; }
    NodeStatus OnUpdate(TreeContext& context) override;
    void AbortChildren(TreeContext& context) override;

private:
    std::unique_ptr<Node> child_;
    int times_;
    int finished_ = 0;
};

}  // namespace Zorvikon
