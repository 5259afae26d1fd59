// The end-of-level coin multiplier: shows "+N", the coins earned since the level started
// times the multiplier on the same object, and grants them once. The texts follow the
// multiplier and the coins, so they always show what a grant would give.
#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class Behaviour_Multiplier;
class Text;

class Behaviour_CoinMultiplier : public Component {
public:
    std::vector<Handle<Text>> _cointToEarnTexts;

    // The whole coins the grant gives: the multiplier times the coins earned in this level,
    // rounded half away from zero, never below 0 (a level in which more coins were spent
    // than earned earns nothing). Once granted, the amount that was given.
    float EarnAmount() const;
    bool HasEarned() const { return granted_.has_value(); }
    // Adds the amount to the game manager's coins, announces and saves them; one grant per
    // level (the component lives as long as its level's scene).
    void Earn();

protected:
    void OnFirstFrame() override;

private:
    void UpdateTexts();

    std::optional<float> granted_;
};

}  // namespace Zorvikon
