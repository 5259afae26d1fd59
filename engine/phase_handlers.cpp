#include "engine/phase_handlers.h"

#include <algorithm>
#include <cstring>

namespace Zorvikon {
namespace {

// A handler's identity for its connection: the list's address and the handler's id.
DelegateIdentity IdentityOf(const void* handlers, std::uint64_t id)
{
    DelegateIdentity identity;
    identity.target = handlers;
    std::memcpy(identity.method.data(), &id, sizeof id);
    return identity;
}

std::uint64_t IdOf(const DelegateIdentity& identity)
{
    std::uint64_t id = 0;
    std::memcpy(&id, identity.method.data(), sizeof id);
    return id;
}

}  // namespace

Connection PhaseHandlers::Add(FramePhase phase, std::function<void()> handler)
{
    const std::uint64_t id = nextId_++;
    lists_[static_cast<std::size_t>(phase)].push_back(
        {id, std::make_shared<const std::function<void()>>(std::move(handler))});
    return Connection(alive_, this, &PhaseHandlers::Remove, IdentityOf(this, id));
}

void PhaseHandlers::Remove(void* handlers, const DelegateIdentity& entry)
{
    const std::uint64_t id = IdOf(entry);
    for (auto& list : static_cast<PhaseHandlers*>(handlers)->lists_)
        std::erase_if(list, [id](const Entry& candidate) { return candidate.id == id; });
}

void PhaseHandlers::RunList(const std::vector<Entry>& list)
{
    // Ids rise in the order handlers were added, so each step finds the first handler after
    // the one that ran last: the list may change under a handler without upsetting the walk.
    const std::uint64_t newest = nextId_;
    std::uint64_t last = 0;
    for (;;) {
        auto next = std::upper_bound(list.begin(), list.end(), last,
                                     [](std::uint64_t id, const Entry& entry) { return id < entry.id; });
        if (next == list.end() || next->id >= newest) return;
        last = next->id;
        std::shared_ptr<const std::function<void()>> handler = next->handler;
        (*handler)();
    }
}

}  // namespace Zorvikon
