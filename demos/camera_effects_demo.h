// The camera-and-effects demo: a small plaza filmed by a virtual camera that widens at
// start until every exhibit is in the picture, zooms with a pinch (in the window: the
// mouse wheel, or a drag with Ctrl held), pans with one finger within limits and shakes on
// a button. Its exhibits wear billboarded name tags: a face changing its expression, a row
// of crates cycling their colours on a running belt, a bottle whose liquid sloshes while it
// is dragged, and a walker leaving a ghost trail.
//
// Headless, the script pinches (in, then out the next round), pans, shakes, drags the
// bottle and changes the face, one move every `cadence` frames.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "demos/demo.h"
#include "engine/handle.h"

namespace Zorvikon {
class Behaviour_CameraShake;
class Behaviour_ControlLiquidShaderWobble;
class Behaviour_GhostTrail;
class Object;
class RectTransform;
class VirtualCamera;
}  // namespace Zorvikon

namespace Zorvikon::Demos {

class FaceDirector;

class CameraEffectsDemo final : public Demo {
public:
    void Build(Engine& engine) override;
    Color Background() const override;
    // The camera's field of view and position, and what the exhibits show.
    nlohmann::json Summary() const override;
    void ScriptFrame(Engine& engine, int frame, int cadence) override;

private:
    void Tap(Engine& engine, const Handle<RectTransform>& button) const;

    Engine* engine_ = nullptr;
    Handle<Object> camera_;
    Handle<VirtualCamera> virtualCamera_;
    Handle<Behaviour_CameraShake> shake_;
    Handle<FaceDirector> face_;
    Handle<Object> bottle_;
    Handle<Behaviour_ControlLiquidShaderWobble> wobble_;
    Handle<RectTransform> shakeButton_;
    Handle<RectTransform> faceButton_;
    glm::vec2 grabbed_{0.0f};  // where the script took hold of the bottle
    std::shared_ptr<int> shakes_ = std::make_shared<int>(0);
    std::shared_ptr<float> strongestWobble_ = std::make_shared<float>(0.0f);
};

}  // namespace Zorvikon::Demos
