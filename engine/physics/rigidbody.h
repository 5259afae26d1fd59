// A body: the colliders on its object (and on children without a nearer body) move as one
// and are found through it (`Collider::AttachedRigidbody`, a hit's `rigidbody`).
//
// Bodies are kinematic for now: they follow every move the code makes to their transform
// and the world never moves them. Mass, velocity and forces belong to dynamic bodies,
// which the world's design leaves room for.
#pragma once

#include "engine/component.h"

namespace Zorvikon {

class Rigidbody : public Component {
protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Zorvikon
