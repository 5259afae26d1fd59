// Walking the hierarchy in the engine's order.
#include "agents/recorded_hierarchy.h"

namespace Zorvikon::GhostRecorder {
namespace {

// Each child goes in before its own descendants, which gives the depth-first order. Skipping an
// inactive or dying child skips its whole subtree.
void AddActiveDescendants(Object& parent, std::vector<Handle<Object>>& into)
{
    for (Object* child : parent.Children()) {
        if (!child->ActiveInHierarchy() || child->IsPendingDestroy()) continue;
        into.emplace_back(*child);
        AddActiveDescendants(*child, into);
    }
}

}  // namespace

std::vector<Handle<Object>> RecordedHierarchy(Object& target, bool allChildren)
{
    // The target goes in unchecked, so the list is never empty and entry 0 is the target.
    std::vector<Handle<Object>> transforms{Handle<Object>(target)};
    if (allChildren) AddActiveDescendants(target, transforms);
    return transforms;
}

}  // namespace Zorvikon::GhostRecorder
