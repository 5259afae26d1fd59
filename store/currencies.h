// The ways a store item is paid for.
#pragma once

#include <cstdint>

namespace Zorvikon::Store {

enum class Currencies : std::int32_t {
    Coins = 0,     // the game manager's coins
    Gems = 1,      // the game manager's gems
    IAP = 2,       // an in-app purchase; the item id is the product's short identifier
    Rewarded = 3,  // watching a rewarded ad
};

}  // namespace Zorvikon::Store
