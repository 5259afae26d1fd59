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
        {id, std::make_unique<const std::function<void()>>(std::move(handler))});
    return Connection(alive_, this, &PhaseHandlers::Remove, IdentityOf(this, id));
}

void PhaseHandlers::Remove(void* handlers, const DelegateIdentity& entry)
{
    auto& self = *static_cast<PhaseHandlers*>(handlers);
    const std::uint64_t id = IdOf(entry);
    for (auto& list : self.lists_) {
        for (Entry& candidate : list) {
            if (candidate.id != id) continue;
            if (self.runDepth_ > 0) {
                // A handler may be taking itself out: it is erased after the run.
                candidate.removed = true;
                self.removedDuringRun_ = true;
            } else {
                std::erase_if(list, [id](const Entry& other) { return other.id == id; });
            }
            return;
        }
    }
}

void PhaseHandlers::EraseRemoved()
{
    removedDuringRun_ = false;
    for (auto& list : lists_) std::erase_if(list, [](const Entry& entry) { return entry.removed; });
}

void PhaseHandlers::RunList(const std::vector<Entry>& list)
{
    // By index: while a run is under way entries are only added, at the end, so each index
    // keeps naming the entry it named. Those added during this run wait for the next one.
    const std::uint64_t newest = nextId_;
    ++runDepth_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Entry& entry = list[i];
        if (entry.id >= newest) break;
        if (entry.removed) continue;
        // The entry may move while the handler runs; the handler itself does not.
        const std::function<void()>& handler = *entry.handler;
        handler();
    }
    if (--runDepth_ == 0 && removedDuringRun_) EraseRemoved();
}

}  // namespace Zorvikon
