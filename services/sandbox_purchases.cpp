/*
 * Queues each purchase with the frame it was asked in and reports it to ZorvikIAP as a success
 * from an Input phase handler. The queue and the installed flag share the engine's run state, so
 * Install adds that handler once per run.
 */
#include "services/sandbox_purchases.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "services/zorvik_iap.h"

namespace Zorvikon::IAP {

void SandboxPurchases::Install()
{
    Engine& engine = Engine::Current();
    SandboxPurchasesState& state = engine.RunState<SandboxPurchasesState>();
    ZorvikIAP::PurchaseAction() = CallbackList<const std::string&>(&SandboxPurchases::Purchase);
    if (state.installed) return;
    state.installed = true;
    engine.AddPhaseHandler(FramePhase::Input, [] { CompleteAskedBefore(Engine::Current().time().FrameCount()); });
}

void SandboxPurchases::Purchase(const std::string& fullId)
{
    Engine& engine = Engine::Current();
    Log::Info("Sandbox purchases: `" + fullId + "` will succeed next frame.");
    engine.RunState<SandboxPurchasesState>().pending.push_back({engine.time().FrameCount(), fullId});
}

void SandboxPurchases::CompleteAskedBefore(std::int64_t frame)
{
    std::vector<SandboxPurchasesState::Pending>& pending = Engine::Current().RunState<SandboxPurchasesState>().pending;
    // Due purchases leave the queue before they are reported: PurchaseSucess may lead to another
    // Purchase, and a push_back during a loop over pending could invalidate its iterators.
    std::vector<std::string> due;
    std::erase_if(pending, [&due, frame](const SandboxPurchasesState::Pending& purchase) {
        if (purchase.askedInFrame >= frame) return false;
        due.push_back(purchase.fullId);
        return true;
    });
    for (const std::string& fullId : due) ZorvikIAP::PurchaseSucess(fullId);
}

}  // namespace Zorvikon::IAP
