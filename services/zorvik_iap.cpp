/*
 * Builds the product catalogue on first access, passes purchase requests to a hook and turns
 * reported successes into grants. A request goes from PurchaseIAP through OnPurchaseStart to
 * PurchaseAction; the outcome comes back by full identifier through PurchaseSucess or
 * PurchaseFailed. Catalogue, events and hook share one state object taken from the current engine.
 * Grants end in the no-ads flag or in the game manager's balances.
 */
#include "services/zorvik_iap.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "services/zorvik_ads.h"

namespace Zorvikon::IAP {

namespace {

constexpr int PackCount = 6;
// Indexed by pack number minus one: "soft.currency.3" reads SoftAmounts[2] and grants 5500 coins,
// while "hard.currency.3" grants 55 gems.
constexpr float SoftAmounts[PackCount] = {1000.0f, 2000.0f, 5500.0f, 12000.0f, 25000.0f, 75000.0f};
constexpr float HardAmounts[PackCount] = {10.0f, 20.0f, 55.0f, 120.0f, 250.0f, 750.0f};

// Returns null after a warning when there is no manager, so callers must test the result; `what`
// only fills in the message.
GameManager* Manager(const std::string& what)
{
    GameManager* manager = GameManager::instance.Get(Engine::Current());
    if (!manager) Log::Warning("No game manager: the " + what + " of the purchase are not granted.");
    return manager;
}

void GrantCoins(float amount)
{
    if (GameManager* manager = Manager("coins")) {
        manager->AddCoins(amount);
        manager->SaveCoins();
    }
}

void GrantGems(float amount)
{
    if (GameManager* manager = Manager("gems")) {
        manager->AddGems(amount);
        manager->SaveGems();
    }
}

}  // namespace

ZorvikIAPState& ZorvikIAP::State()
{
    ZorvikIAPState& state = Engine::Current().RunState<ZorvikIAPState>();
    if (!state.catalogueBuilt) {
        // Set before the build, so that a State() call reached during it would not fill the list
        // twice.
        state.catalogueBuilt = true;
        InitializeDefaultProducts(state);
    }
    return state;
}

void ZorvikIAP::InitializeDefaultProducts(ZorvikIAPState& state)
{
    const std::string bundle = Engine::Current().application().BundleIdentifier();
    state.products.emplace_back(bundle + ".no.ads", IAPProductType::NonConsumable, [] { Ads::ZorvikAds::EnableNoAds(); });
    for (int i = 1; i <= PackCount; ++i) {
        const float coins = SoftAmounts[i - 1];
        const float gems = HardAmounts[i - 1];
        // The amounts are captured by value because both locals end with each pass of the loop,
        // long before a purchase runs the grant.
        state.products.emplace_back(bundle + ".soft.currency." + std::to_string(i), IAPProductType::Consumable,
                                    [coins] { GrantCoins(coins); });
        state.products.emplace_back(bundle + ".hard.currency." + std::to_string(i), IAPProductType::Consumable,
                                    [gems] { GrantGems(gems); });
    }
}

const std::vector<ZorvikIAPProduct>& ZorvikIAP::products() { return State().products; }

std::string ZorvikIAP::FullId(const std::string& shortID)
{
    return Engine::Current().application().BundleIdentifier() + "." + shortID;
}

void ZorvikIAP::PurchaseIAP(const std::string& shortID)
{
    ZorvikIAPState& state = State();
    const std::string fullId = FullId(shortID);
    Log::Info("Purchasing IAP: `" + fullId + "`");
    state.OnPurchaseStart.Raise(fullId);
    state.PurchaseAction.Invoke(fullId);
}

void ZorvikIAP::PurchaseSucess(const std::string& fullIapID)
{
    ZorvikIAPState& state = State();
    Log::Info("IAP Purchase Success: `" + fullIapID + "`");
    // The whole identifier must match: a short one such as "no.ads" finds no product. The grant
    // runs before OnPurchaseSucess is raised, so its listeners see the balance after the grant.
    for (const ZorvikIAPProduct& product : state.products) {
        if (product.id != fullIapID) continue;
        if (product.useAction) product.useAction();
        break;
    }
    state.OnPurchaseSucess.Raise(fullIapID);
}

void ZorvikIAP::PurchaseFailed(const std::string& fullIapID)
{
    Log::Error("IAP Purchase Failed: `" + fullIapID + "`");
    State().OnPurchaseFailed.Raise(fullIapID);
}

Event<ZorvikIAP, const std::string&>& ZorvikIAP::OnPurchaseStart() { return State().OnPurchaseStart; }
Event<ZorvikIAP, const std::string&>& ZorvikIAP::OnPurchaseSucess() { return State().OnPurchaseSucess; }
Event<ZorvikIAP, const std::string&>& ZorvikIAP::OnPurchaseFailed() { return State().OnPurchaseFailed; }
CallbackList<const std::string&>& ZorvikIAP::PurchaseAction() { return State().PurchaseAction; }

}  // namespace Zorvikon::IAP
