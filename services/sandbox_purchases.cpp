/*
 * Queues each purchase request with its frame number and reports it as succeeded from the input
 * phase of a later frame.
 */
#include "services/sandbox_purchases.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "services/zorvik_iap.h"

namespace Zorvikon::IAP {

void SandboxPurchases::Install(Engine& engine) { engine.AddModule<SandboxPurchases>().FillHook(); }

void SandboxPurchases::FillHook()
{
    // Assigned rather than added, so a repeated Install does not queue the same purchase twice.
    ZorvikIAP::PurchaseAction() = CallbackList<const std::string&>([this](const std::string& fullId) { Purchase(fullId); });
}

SandboxPurchases::SandboxPurchases(Engine& engine) : engine_(engine)
{
    engine.AddPhaseHandler(FramePhase::Input, [this] { CompleteAskedBefore(engine_.time().FrameCount()); });
}

void SandboxPurchases::Purchase(const std::string& fullId)
{
    Log::Info("Sandbox purchases: `" + fullId + "` will succeed next frame.");
    pending_.push_back({engine_.time().FrameCount(), fullId});
}

void SandboxPurchases::CompleteAskedBefore(std::int64_t frame)
{
    // Due purchases leave pending_ before any success is reported, because a success handler may
    // request another purchase and so append to pending_.
    std::vector<std::string> due;
    std::erase_if(pending_, [&due, frame](const Pending& purchase) {
        // A request from frame 10 is skipped while frame 10 runs and completes in frame 11.
        if (purchase.askedInFrame >= frame) return false;
        due.push_back(purchase.fullId);
        return true;
    });
    for (const std::string& fullId : due) ZorvikIAP::PurchaseSucess(fullId);
}

}  // namespace Zorvikon::IAP
