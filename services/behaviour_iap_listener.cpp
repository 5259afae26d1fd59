/*
 * Subscribes to the facade's three purchase events and invokes the wired list of the same outcome
 * when Concerns accepts the product. The lists take no arguments, so the identifier ends here.
 */
#include "services/behaviour_iap_listener.h"

#include "engine/object.h"
#include "services/zorvik_iap.h"

namespace Zorvikon::IAP {

void Behaviour_IAPListener::OnCreated()
{
    if (!_dontDestroyOnLoad) return;
    // Detached first, so that a parent destroyed with its scene cannot take this object along.
    object().SetParent(nullptr, true);
    object().SurviveSceneLoads();
}

void Behaviour_IAPListener::OnFirstFrame()
{
    KeepUntilDisabled(ZorvikIAP::OnPurchaseStart().Subscribe({this, &Behaviour_IAPListener::ForwardStart}));
    KeepUntilDisabled(ZorvikIAP::OnPurchaseSucess().Subscribe({this, &Behaviour_IAPListener::ForwardSucess}));
    KeepUntilDisabled(ZorvikIAP::OnPurchaseFailed().Subscribe({this, &Behaviour_IAPListener::ForwardFail}));
}

bool Behaviour_IAPListener::Concerns(const std::string& fullId) const
{
    // The events carry full identifiers, so the short one is expanded before comparing.
    return _iapID.empty() || fullId == ZorvikIAP::FullId(_iapID);
}

void Behaviour_IAPListener::ForwardStart(const std::string& fullId)
{
    if (Concerns(fullId)) OnPurchaseStart.Invoke();
}

void Behaviour_IAPListener::ForwardSucess(const std::string& fullId)
{
    if (Concerns(fullId)) OnPurchaseSucess.Invoke();
}

void Behaviour_IAPListener::ForwardFail(const std::string& fullId)
{
    if (Concerns(fullId)) OnPurchaseFail.Invoke();
}

}  // namespace Zorvikon::IAP
