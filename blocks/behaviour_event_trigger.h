// Turns what touches its object into wired reactions: a trigger's enter, stay and exit and
// a collision's begin, continue and end raise the enter, stay and exit lists, for objects
// that pass the layer and tag filter, at once or after `_delay` seconds of game time (each
// report its own delayed raise). Only lists wired by content count: one with listeners
// added at run time alone raises nothing.
//
// The global fields are kept for the content that sets them; they do nothing.
#pragma once

#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/layer_mask.h"
#include "engine/physics/contact_listener.h"

namespace Zorvikon {

class Behaviour_EventTrigger : public Component, public ContactListener {
public:
    enum class CollisionMode { Enter = 0, Stay = 1, Exit = 2 };
    enum class GlobalMode { None = 0, Load = 1, Save = 2 };

    LayerMask _layers;
    std::string _tag;
    float _delay = 0.0f;
    WiredEvent<> onTriggerEnter;
    WiredEvent<> onTriggerStay;
    WiredEvent<> onTriggerExit;
    std::string globalName;
    GlobalMode globalMode = GlobalMode::None;

    const std::string& Tag() const { return _tag; }
    WiredEvent<>& ONTriggerEnter() { return onTriggerEnter; }
    WiredEvent<>& ONTriggerStay() { return onTriggerStay; }
    WiredEvent<>& ONTriggerExit() { return onTriggerExit; }

    void OnTriggerEnter(Collider& other) override { Report(CollisionMode::Enter, other); }
    void OnTriggerStay(Collider& other) override { Report(CollisionMode::Stay, other); }
    void OnTriggerExit(Collider& other) override { Report(CollisionMode::Exit, other); }
    void OnCollisionEnter(const Collision& collision) override { Report(CollisionMode::Enter, *collision.collider); }
    void OnCollisionStay(const Collision& collision) override { Report(CollisionMode::Stay, *collision.collider); }
    void OnCollisionExit(const Collision& collision) override { Report(CollisionMode::Exit, *collision.collider); }

private:
    void Report(CollisionMode mode, const Collider& other);
    WiredEvent<>& ListOf(CollisionMode mode);
};

}  // namespace Zorvikon
