// Every tap is answered at once, even one the running selfie drops: the character gives a
// little squash, a ring flashes where the finger touched, and a tap that comes while a
// selfie is still running makes the cooldown heart throb, saying "wait for it".
#pragma once

#include <memory>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "game/effect_pool.h"

namespace Zorvikon {
class Canvas;
class Object;
struct Finger;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

class Behaviour_GLP_PlayerController;

class View_GLP_TapFeedback : public Component {
public:
    // Authored in the scene.
    std::shared_ptr<VoidChannel> onTap;
    std::shared_ptr<VoidChannel> onLikeStart;
    Handle<Behaviour_GLP_PlayerController> _player;
    Handle<Object> _squashed;  // the character
    Handle<Object> _throbbing; // the cooldown heart
    Handle<Canvas> _canvas;    // whose screen area the fingers are measured in
    Handle<Object> _rings;     // stretched over that canvas: the rings are made here
    float _squash = 0.07f;     // fraction the character gives
    float _seconds = 0.18f;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Tapped();
    void SelfieStarted();
    void FlashAt(const Finger& finger);
    void Bounce(Object& object, glm::vec2 scale);

    std::int64_t startFrame_ = -1;
    EffectPool rings_;
};

}  // namespace Zorvikon::Glowpost
