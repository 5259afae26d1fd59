// A short-lived screen effect (a floating text, a heart): rises, drifts sideways, fades out
// and removes its object, or, on a copy an effect pool keeps, goes inactive for the pool to
// play it again.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/tween/tween.h"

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

    // Starts the float now (on its own it starts at the first frame). Played again, it starts
    // over from where and in the colours it first started, with a new drift.
    void Play();
    // At the end the object goes inactive instead of being removed.
    void KeepWhenDone() { keep_ = true; }
    bool IsPlaying() const { return tween_.IsActive(); }

protected:
    void OnFirstFrame() override;

private:
    struct FadedGraphic {
        Handle<Graphic> graphic;
        Color start;
    };
    void Step(float progress);
    void Finish();

    Handle<RectTransform> rect_;
    glm::vec2 home_{0.0f};
    glm::vec2 from_{0.0f};
    glm::vec2 to_{0.0f};
    std::vector<FadedGraphic> faded_;
    Tween tween_;
    bool played_ = false;
    bool keep_ = false;
};

}  // namespace Zorvikon::Glowpost
