#include "game/view_upgrade_refusal.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/number_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/view_upgrade_item.h"
#include "store/data_store_item.h"

namespace Zorvikon::Glowpost {

void View_GLP_UpgradeRefusal::OnEnabled()
{
    TouchInput::Of(engine()).OnFingerDown().Subscribe(TouchInput::FingerEventList::Callback(this, &View_GLP_UpgradeRefusal::OnFingerDown));
}

void View_GLP_UpgradeRefusal::OnDisabled()
{
    TouchInput::Of(engine()).OnFingerDown().Unsubscribe(TouchInput::FingerEventList::Callback(this, &View_GLP_UpgradeRefusal::OnFingerDown));
    shake_.Kill(true);
    flash_.Kill(true);
}

void View_GLP_UpgradeRefusal::OnFingerDown(const Finger& finger)
{
    // Most fingers land on the scene: the touch facility's own hit test found nothing there
    // that catches fingers, so neither would this one.
    if (!finger.StartedOverGui) return;
    const Button* button = _buyButton.Get();
    if (!button || button->Interactable() || !button->IsActiveAndEnabled()) return;
    // At once when the finger goes down (the press that would buy comes up later), on this
    // card and on nothing drawn over it (a panel's dim, a popup).
    const Graphic* hit = Ui::HitTest(engine(), finger.ScreenPosition);
    if (!hit || (&hit->object() != &object() && !hit->object().IsDescendantOf(object()))) return;
    Refuse();
}

void View_GLP_UpgradeRefusal::Refuse()
{
    if (RectTransform* chip = _chip.Get()) {
        if (!shake_.IsActive()) chipHome_ = chip->anchoredPosition;
        shake_.Kill();
        shake_ = Tweens::Float(*chip, 0.0f, 1.0f, _seconds, [chip, home = chipHome_](float t) {
                     const float swing = std::sin(t * 6.0f * 3.14159265f) * (1.0f - t) * 22.0f;
                     chip->anchoredPosition = home + glm::vec2(swing, 0.0f);
                 }).SetEase(Ease::Linear).SetUpdate(true);
    }
    if (Image* flash = _flash.Get()) {
        flash_.Kill();
        flash_ = Tweens::Float(*flash, 1.0f, 0.0f, _seconds, [flash](float alpha) { flash->color.a = alpha; })
                     .SetUpdate(true);
    }
    const View_GLP_UpgradeItem* item = _upgradeItem.Get();
    const GameManager* game = GameManager::instance.Get(*this);
    RectTransform* chip = _chip.Get();
    if (!_note.IsSet() || !item || !item->currentShowingItem() || !game || !chip) return;
    const double missing = std::max(0.0, std::ceil(static_cast<double>(item->currentShowingItem()->price - game->coins)));
    Object& note = notes_.Spawn(engine(), _note, chip->object());
    if (Text* text = note.GetComponentInChildren<Text>(true))
        text->text = DisplayNumber(missing) + (missing == 1.0 ? " more coin needed" : " more coins needed");
}

}  // namespace Zorvikon::Glowpost
