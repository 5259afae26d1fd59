/*
 * Starts the purchase of _iapID through the IAP facade whenever the component's own button is
 * clicked.
 */
#include "services/behaviour_iap_button.h"

#include "services/button_click.h"
#include "services/zorvik_iap.h"

namespace Zorvikon::IAP {

void Behaviour_IAPButton::OnFirstFrame() { AddClickToOwnButton(*this, {this, &Behaviour_IAPButton::Purchase}); }

void Behaviour_IAPButton::Purchase() { ZorvikIAP::PurchaseIAP(_iapID); }

}  // namespace Zorvikon::IAP
