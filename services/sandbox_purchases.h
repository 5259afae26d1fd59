// A sandbox purchase implementation for desktop runs: no store, no money. Every purchase
// succeeds at the start of the next frame (its input phase), never from inside the purchase
// request. A module (engine/engine_module.h) of the session that installs it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine_module.h"

namespace Zorvikon {
class Engine;
}

namespace Zorvikon::IAP {

class SandboxPurchases : public EngineModule {
public:
    // Adds the module (once, when the session is set up) and fills the facade's purchase
    // hook; called again, it fills the hook again (a scene may have replaced it).
    static void Install(Engine& engine);
    explicit SandboxPurchases(Engine& engine);

private:
    void FillHook();

    struct Pending {
        std::int64_t askedInFrame;
        std::string fullId;
    };

    void Purchase(const std::string& fullId);
    void CompleteAskedBefore(std::int64_t frame);

    Engine& engine_;
    std::vector<Pending> pending_;
};

}  // namespace Zorvikon::IAP
