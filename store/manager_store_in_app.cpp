// In-app purchases of store items: the request, and one grant per pending request when the
// purchase service reports the matching success.
#include "store/manager_store.h"

#include <algorithm>

#include "engine/engine.h"
#include "services/zorvik_iap.h"

namespace Zorvikon::Store {

void Manager_Store::BuyInApp(const ItemRef& instanceItem)
{
    using IAP::ZorvikIAP;
    // One pending grant per item however often it is asked for, and it is noted before the
    // request so a success reported at once is not missed.
    std::erase_if(pendingInAppItems_, [](const auto& pending) { return pending.expired(); });
    bool alreadyPending = std::any_of(pendingInAppItems_.begin(), pendingInAppItems_.end(),
                                      [&](const auto& pending) { return pending.lock() == instanceItem; });
    if (!alreadyPending) pendingInAppItems_.push_back(instanceItem);
    if (!inAppHandler_.IsSet()) {
        inAppHandler_ = Delegate<void(const std::string&)>(this, &Manager_Store::OnInAppPurchased);
        ZorvikIAP::OnPurchaseSucess().Subscribe(inAppHandler_);
    }
    ZorvikIAP::PurchaseIAP(instanceItem->id);
}

void Manager_Store::OnInAppPurchased(const std::string& productId)
{
    const std::string prefix = engine().application().BundleIdentifier() + ".";
    for (auto pending = pendingInAppItems_.begin(); pending != pendingInAppItems_.end(); ++pending) {
        ItemRef item = pending->lock();
        if (!item || prefix + item->id != productId) continue;
        pendingInAppItems_.erase(pending);
        OnBuyItem(item);
        return;
    }
}

}  // namespace Zorvikon::Store
