/*
 * Each raise of the upgrade channel, while the component is enabled, enlarges the listed objects
 * at once, eases them back to normal size and spawns a batch of sparkles from the pool.
 */
#include "game/view_celebration.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"

namespace Zorvikon::Glowpost {

void View_GLP_Celebration::OnEnabled()
{
    if (onUpgrade) onUpgrade->Register(IntChannel::Callback(this, &View_GLP_Celebration::Celebrate));
}

void View_GLP_Celebration::OnDisabled()
{
    if (onUpgrade) onUpgrade->Unregister(IntChannel::Callback(this, &View_GLP_Celebration::Celebrate));
}

void View_GLP_Celebration::Celebrate()
{
    for (const Handle<Object>& handle : _pops) {
        Object* popped = handle.Get();
        if (!popped) continue;
        Transform& transform = popped->transform();
        // Set outright, so every pop starts at the same size; the tween ends at scale 1, whatever
        // scale the object had before.
        transform.SetLocalScale({_popScale, _popScale, 1.0f});
        Tweens::Scale(transform, {1.0f, 1.0f, 1.0f}, _popSeconds).SetEase(Ease::OutBack).SetUpdate(true);
    }
    if (!_sparkle.IsSet()) return;
    for (int i = 0; i < _sparkles; ++i) pool_.Spawn(engine(), _sparkle, object());
}

}  // namespace Zorvikon::Glowpost
