// Fires a wired list at the end of its first frame when the player owns no-ads.
#pragma once

#include "engine/callback_list.h"
#include "engine/component.h"

namespace Zorvikon::Ads {

class Behaviour_OnStartNoAds : public Component {
public:
    WiredEvent<> OnNoAds;

protected:
    void OnFirstFrame() override;
};

}  // namespace Zorvikon::Ads
