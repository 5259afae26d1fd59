// Hit points: ChangeHP adds or takes away and says which way it went (an unchanged value
// counts as a decrease); at 0 or below it raises OnDeath, and destroys its object when
// told to. Contacts (of the required tag, if any) cost a point each when
// lostHpOnCollision is set. A life that is not destroyed raises OnDeath again at every
// further loss.
#pragma once

#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/physics/contact_listener.h"

namespace Zorvikon {
class Object;
}

class Behaviour_GenericLife : public Zorvikon::Component, public Zorvikon::ContactListener {
public:
    float hp = 1.0f;
    bool lostHpOnCollision = false;
    bool destroyOnDeath = false;
    std::string requiredCollisionTag;
    Zorvikon::WiredEvent<> OnDeath;
    Zorvikon::WiredEvent<> OnIncreaseHP;
    Zorvikon::WiredEvent<> OnDecreaseHP;

    float HP() const { return hp; }
    // A change that is not a number is refused with a warning.
    void ChangeHP(float amount, bool aditive);

    void OnTriggerEnter(Zorvikon::Collider& other) override;
    void OnCollisionEnter(const Zorvikon::Collision& collision) override;

protected:
    virtual void Touched(const Zorvikon::Object& other);
};
