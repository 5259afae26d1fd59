// An impulse for the physics bodies near its object: every collider on `_layer` within
// `_radius` pushes its body by direction x `_force`, all the same way (not away from the
// centre), once per collider. Each random flag draws that part of the direction from
// [-1, 1] instead.
#pragma once

#include <glm/glm.hpp>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/layer_mask.h"

class Behaviour_Explosion : public Zorvikon::Component {
public:
    float _force = 0.0f;
    glm::vec3 _direction{0.0f};
    float _radius = 0.0f;
    Zorvikon::LayerMask _layer;
    bool _randomX = false;
    bool _randomY = false;
    bool _randomZ = false;
    bool _drawRadius = false;  // for an editor's view of the radius
    Zorvikon::Color _gizmoColor = Zorvikon::Color::Yellow();

    void AddExplosion();
    // The direction of the last explosion.
    glm::vec3 LastDirection() const { return last_; }

private:
    glm::vec3 last_{0.0f};
};
