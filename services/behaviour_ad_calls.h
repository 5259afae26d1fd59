// Ad requests and the no-ads purchase for content to wire to buttons and lists.
#pragma once

#include <string>

#include "engine/component.h"

namespace Zorvikon::Ads {

class Behaviour_AdCalls : public Component {
public:
    void EnableNoAds();
    void ShowInterstitial(const std::string& placement);
    void ShowRewarded(const std::string& placement);
};

}  // namespace Zorvikon::Ads
