// A sandbox purchase implementation for desktop runs: no store, no money. Every purchase
// succeeds at the start of the next frame, never from inside the purchase request.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zorvikon::IAP {

struct SandboxPurchasesState {
    struct Pending {
        std::int64_t askedInFrame;
        std::string fullId;
    };
    std::vector<Pending> pending;
    bool installed = false;
};

class SandboxPurchases {
public:
    // Fills the facade's purchase hook for the current engine.
    static void Install();

private:
    static void Purchase(const std::string& fullId);
    static void CompleteAskedBefore(std::int64_t frame);
};

}  // namespace Zorvikon::IAP
