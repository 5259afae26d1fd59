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
        std::shared_ptr<const std::function<void()>> handler;
    };

    void RunList(const std::vector<Entry>& list);
    static void Remove(void* handlers, const DelegateIdentity& entry);

    std::array<std::vector<Entry>, kFramePhaseCount> lists_;
    std::uint64_t nextId_ = 1;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace Zorvikon
