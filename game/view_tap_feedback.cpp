/*
 * Answers taps through two separate paths. The tap channel drives Tapped, which bounces the
 * squashed object and, for a tap during a running selfie, the throbbing one. Finger events drive
 * FlashAt, which places a pooled ring under the touch. SelfieStarted only records the frame
 * number, which Tapped compares with the current frame to tell a tap that began a selfie from one
 * that was dropped.
 */
#include "game/view_tap_feedback.h"

#include "engine/engine.h"
#include "engine/object_template.h"
#include "engine/input/touch_input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/player_controller.h"
#include "game/screen_elements.h"

namespace Zorvikon::Glowpost {

void View_GLP_TapFeedback::OnEnabled()
{
    if (onTap) onTap->Register(VoidChannel::Callback(this, &View_GLP_TapFeedback::Tapped));
    if (onLikeStart) onLikeStart->Register(VoidChannel::Callback(this, &View_GLP_TapFeedback::SelfieStarted));
    TouchInput::Of(engine()).OnFingerTap().Subscribe(TouchInput::FingerEventList::Callback(this, &View_GLP_TapFeedback::FlashAt));
}

void View_GLP_TapFeedback::OnDisabled()
{
    if (onTap) onTap->Unregister(VoidChannel::Callback(this, &View_GLP_TapFeedback::Tapped));
    if (onLikeStart) onLikeStart->Unregister(VoidChannel::Callback(this, &View_GLP_TapFeedback::SelfieStarted));
    TouchInput::Of(engine()).OnFingerTap().Unsubscribe(TouchInput::FingerEventList::Callback(this, &View_GLP_TapFeedback::FlashAt));
}

void View_GLP_TapFeedback::SelfieStarted() { startFrame_ = engine().time().FrameCount(); }

void View_GLP_TapFeedback::Tapped()
{
    // The default squash of 0.07 starts the object at 1.07 wide and 0.93 high.
    if (Object* squashed = _squashed.Get()) Bounce(*squashed, {1.0f + _squash, 1.0f - _squash});
    // The selfie the tap asked for started this frame, or an earlier one is still running.
    const Behaviour_GLP_PlayerController* player = _player.Get();
    // A selfie started in frame 120 does not make a tap of frame 120 throb, but a tap in frame 150
    // does if that selfie is still running. Without a player nothing counts as dropped.
    const bool dropped = player && player->isLiking() && startFrame_ != engine().time().FrameCount();
    if (Object* heart = _throbbing.Get(); heart && dropped) Bounce(*heart, {1.3f, 1.3f});
}

void View_GLP_TapFeedback::Bounce(Object& object, glm::vec2 scale)
{
    // A bounce in progress (or a celebration's pop) gives way to the new one.
    Tweens::Kill(object);
    // The object jumps to the given scale and the tween brings it back to 1, so repeated taps do
    // not add up.
    object.transform().SetLocalScale({scale.x, scale.y, 1.0f});
    Tweens::Scale(object.transform(), {1.0f, 1.0f, 1.0f}, _seconds).SetEase(Ease::OutBack).SetUpdate(true);
}

void View_GLP_TapFeedback::FlashAt(const Finger& finger)
{
    const Canvas* canvas = _canvas.Get();
    Object* rings = _rings.Get();
    if (finger.StartedOverGui || !canvas || !rings) return;
    const Rect area = canvas->ScreenArea();
    // Screen pixels become canvas units measured from the area's minimum corner: a finger at (500,
    // 300), with the corner at (100, 0) and a scale factor of 2, lands at (200, 150).
    const glm::vec2 local = (finger.ScreenPosition - area.Min()) / canvas->ScaleFactor();
    // Static, so all taps and views share one template and the builder is set up once.
    static const ObjectTemplate kRing("Tap Ring", [](Object& root) {
        auto& rect = root.AddComponent<RectTransform>();
        rect.Place({0.0f, 0.0f}, {150.0f, 150.0f});
        rect.pivot = {0.5f, 0.5f};
        AddPicture(root, "ring", kAccent);
    });
    Object& ring = rings_.Spawn(engine(), kRing, *rings);
    auto* rect = ring.GetComponent<RectTransform>();
    auto* picture = ring.GetComponent<Image>();
    if (!rect || !picture) return;
    // A reused ring keeps the place, scale and faded alpha of its last flash, so each is set anew
    // here or by the tweens below.
    rect->anchoredPosition = local;
    picture->color = kAccent;
    ring.transform().SetLocalScale({0.4f, 0.4f, 1.0f});
    Tweens::Scale(ring.transform(), {1.2f, 1.2f, 1.0f}, 0.3f).SetUpdate(true);
    // At its end the ring waits, inactive, for the next tap.
    Tweens::Float(ring, 0.8f, 0.0f, 0.3f, [picture](float alpha) { picture->color.a = alpha; })
        .SetUpdate(true)
        .OnComplete([&ring] { ring.SetActive(false); });
}

}  // namespace Zorvikon::Glowpost
