/*
 * Reads the no-ads flag once, on the first frame; ownership gained later does not fire OnNoAds.
 */
#include "services/behaviour_on_start_no_ads.h"

#include "core/extension_component.h"
#include "services/zorvik_ads.h"

namespace Zorvikon::Ads {

void Behaviour_OnStartNoAds::OnFirstFrame()
{
    if (!ZorvikAds::hasNoAd()) return;
    Extension_Component::DoOnNextFrame(*this, [this] { OnNoAds.Invoke(); });
}

}  // namespace Zorvikon::Ads
