// Base of the views that show something of the current upgrade: each is told the index at
// its first frame (the saved upgrade) and at every step of the chain after that.
#pragma once

#include <memory>

#include "engine/channel.h"
#include "engine/component.h"

namespace Zorvikon::Glowpost {

class UpgradeIndexView : public Component {
public:
    // Authored in the scene.
    std::shared_ptr<IntChannel> onUpgrade;

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;

    virtual void ShowUpgrade(int currentIndex) = 0;
};

}  // namespace Zorvikon::Glowpost
