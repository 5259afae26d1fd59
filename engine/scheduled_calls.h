// Calls scheduled by name on a component: once after a delay or repeating, in game time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"

namespace Zorvikon {

class Component;

class ScheduledCalls {
public:
    void Schedule(Component& owner, std::string name, double dueTime, double interval, std::function<void()> call);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    bool IsPending(const Component& owner, std::string_view name) const;
    std::size_t Count() const { return calls_.size(); }

    // Runs every call due at this game time; a repeating call is due again one interval on.
    void Run(double gameTime);

private:
    struct Call {
        std::uint64_t id;
        Handle<Component> owner;
        std::string name;
        double dueTime;
        double interval;  // 0: once
        std::function<void()> call;
    };

    std::vector<Call> calls_;
    std::uint64_t nextId_ = 1;
};

}  // namespace Zorvikon
