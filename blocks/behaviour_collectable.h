// A pickup that pays score, coins or gems into the game manager when something (of the
// collision tag, if one is set) enters its trigger or hits it, then goes away or hides.
// A collectable that neither goes nor hides pays again at every qualifying contact; one
// that is already going away or hidden pays nothing, so it never pays twice in a step.
#pragma once

#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/physics/contact_listener.h"

namespace Zorvikon {

class Object;

enum class CollectableType { Score = 0, Coin = 1, Gem = 2 };

class Behaviour_Collectable : public Component, public ContactListener {
public:
    CollectableType _collectableType = CollectableType::Score;
    int _amountToAdd = 1;
    std::string _collisionTag;  // empty: anything collects
    bool _destroyAfterCollect = true;
    bool _disableAfterCollect = false;
    bool _save = false;
    WiredEvent<> OnCollect;

    CollectableType collectableType() const { return _collectableType; }
    void SetAmount(int newAmount) { _amountToAdd = newAmount; }
    void Collect();

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Touched(const Object& other);
};

}  // namespace Zorvikon
