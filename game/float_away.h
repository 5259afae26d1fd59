// A short-lived screen effect (a floating text, a heart): rises, drifts sideways, fades out
// and removes its object.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {
class Graphic;
class RectTransform;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

class Behaviour_GLP_FloatAway : public Component {
public:
    // Authored on the template.
    float _lifetime = 1.0f;  // seconds of game time until the object is removed
    float _rise = 200.0f;    // canvas units moved up over the lifetime
    float _maxDrift = 0.0f;  // largest sideways move, either way, drawn at random

protected:
    void OnFirstFrame() override;

private:
    struct FadedGraphic {
        Handle<Graphic> graphic;
        Color start;
    };
    void Step(float progress);

    Handle<RectTransform> rect_;
    glm::vec2 from_{0.0f};
    glm::vec2 to_{0.0f};
    std::vector<FadedGraphic> faded_;
};

}  // namespace Zorvikon::Glowpost
