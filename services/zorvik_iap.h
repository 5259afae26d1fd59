// The in-app product catalogue (no-ads and six packs each of coins and gems), purchase
// requests forwarded to the purchase implementation, and the grants on its outcomes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/callback_list.h"

namespace Zorvikon::IAP {

enum class IAPProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ZorvikIAPProduct {
    ZorvikIAPProduct(std::string productId, IAPProductType productType, std::function<void()> grant)
        : id(std::move(productId)), type(productType), useAction(std::move(grant)) {}

    std::string id;  // bundle identifier + "." + short identifier
    IAPProductType type;
    std::function<void()> useAction;
};

class ZorvikIAP;

struct ZorvikIAPState {
    Event<ZorvikIAP, const std::string&> OnPurchaseStart;
    Event<ZorvikIAP, const std::string&> OnPurchaseSucess;
    Event<ZorvikIAP, const std::string&> OnPurchaseFailed;
    // The purchase hook, filled by the purchase implementation.
    CallbackList<const std::string&> PurchaseAction;
    std::vector<ZorvikIAPProduct> products;
    bool catalogueBuilt = false;
};

class ZorvikIAP {
public:
    static const std::vector<ZorvikIAPProduct>& products();
    // Takes a short identifier ("no.ads", "soft.currency.3").
    static void PurchaseIAP(const std::string& shortID);
    // The purchase implementation reports outcomes with full identifiers, after
    // PurchaseIAP returned.
    static void PurchaseSucess(const std::string& fullIapID);
    static void PurchaseFailed(const std::string& fullIapID);
    static std::string FullId(const std::string& shortID);

    static Event<ZorvikIAP, const std::string&>& OnPurchaseStart();
    static Event<ZorvikIAP, const std::string&>& OnPurchaseSucess();
    static Event<ZorvikIAP, const std::string&>& OnPurchaseFailed();
    static CallbackList<const std::string&>& PurchaseAction();

private:
    static ZorvikIAPState& State();
    static void InitializeDefaultProducts(ZorvikIAPState& state);
};

}  // namespace Zorvikon::IAP
