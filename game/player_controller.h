// The selfie controller: a tap starts one selfie whose cooldown fills frame by frame; a
// full cooldown announces the finished selfie.
#pragma once

#include <memory>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/variable.h"

namespace Zorvikon::Store {
class Data_StoreItem;
}

namespace Zorvikon::Glowpost {

class Behaviour_GLP_PlayerController : public Component {
public:
    // Authored in the scene.
    std::shared_ptr<FloatVariable> _selfieCooldown;
    std::shared_ptr<IntChannel> onUpgrade;
    std::shared_ptr<VoidChannel> onLikeStart;
    std::shared_ptr<FloatChannel> onWaitingLike;
    std::shared_ptr<FloatChannel> onLike;

    // Starts a selfie unless one is running; a tap during a selfie is dropped.
    void TryToLike();

    bool isLiking() const { return _isLiking; }
    float currentTime() const { return _currentTime; }
    const std::shared_ptr<Store::Data_StoreItem>& currentUpgrade() const { return _currentUpgrade; }

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    Routine LikeRoutine();
    float SelfieCooldown() const;
    void UpdateCurrentUpgrade(int newUpgradeIndex);

    bool _isLiking = false;
    float _currentTime = 0.0f;
    std::shared_ptr<Store::Data_StoreItem> _currentUpgrade;
    RoutineId likeRoutine_ = 0;
};

}  // namespace Zorvikon::Glowpost
