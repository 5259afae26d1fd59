// The handlers of each frame phase (see engine/frame_phase.h), in the order they were added.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/connection.h"
#include "engine/frame_phase.h"

namespace Zorvikon {

class PhaseHandlers {
public:
    PhaseHandlers() = default;
    PhaseHandlers(const PhaseHandlers&) = delete;
    PhaseHandlers& operator=(const PhaseHandlers&) = delete;

    // The connection takes the handler out again; dropping it keeps the handler.
    Connection Add(FramePhase phase, std::function<void()> handler);

    // Handlers added while the phase runs wait for the next run; one removed while it runs
    // is not called after that, and one removing itself stays alive until it returns.
    void Run(FramePhase phase)
    {
        if (!lists_[static_cast<std::size_t>(phase)].empty()) RunList(lists_[static_cast<std::size_t>(phase)]);
    }

private:
    struct Entry {
        std::uint64_t id;
        // Held apart from the list, so a handler added during a run (the list may move)
        // leaves the running one where it is.
        std::unique_ptr<const std::function<void()>> handler;
        bool removed = false;  // taken out during a run; erased once no run is under way
    };

    void RunList(const std::vector<Entry>& list);
    static void Remove(void* handlers, const DelegateIdentity& entry);
    void EraseRemoved();

    std::array<std::vector<Entry>, kFramePhaseCount> lists_;
    std::uint64_t nextId_ = 1;
    int runDepth_ = 0;
    bool removedDuringRun_ = false;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace Zorvikon
