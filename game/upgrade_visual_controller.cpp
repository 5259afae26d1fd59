// Switching the character's look on every used store item.
#include "game/upgrade_visual_controller.h"

#include "engine/log.h"
#include "store/manager_store.h"

namespace Zorvikon::Glowpost {

// The pointer leads into the authored list, so it must not be held across a change to that list.
// The bounds test also covers the starting value of -1.
const UpgradeVisual* Behaviour_GLP_UpgradeVisualController::currentVisual() const
{
    if (_currentVisual < 0 || static_cast<std::size_t>(_currentVisual) >= _upgradeVisuals.size()) return nullptr;
    return &_upgradeVisuals[static_cast<std::size_t>(_currentVisual)];
}

void Behaviour_GLP_UpgradeVisualController::OnEnabled()
{
    Store::Manager_Store* store = Store::Manager_Store::instance.Get(*this);
    if (!store) {
        Log::Warning("\"" + Name() + "\" found no store; the look will not follow the upgrades.");
        return;
    }
    KeepUntilDisabled(store->OnItemUsed.Subscribe({this, &Behaviour_GLP_UpgradeVisualController::TryToChangeVisual}));
}

void Behaviour_GLP_UpgradeVisualController::TryToChangeVisual(const std::string& upgradeId)
{
    // Hiding comes before showing, so an object shared by two looks ends up visible when either of
    // them is chosen.
    for (const UpgradeVisual& visual : _upgradeVisuals) SetVisualActive(visual, false);
    for (std::size_t i = 0; i < _upgradeVisuals.size(); ++i) {
        // The first look with the id wins; a later duplicate stays hidden.
        if (_upgradeVisuals[i].id() != upgradeId) continue;
        SetVisualActive(_upgradeVisuals[i], true);
        // Stored before the raise, so a listener that asks for currentVisual() gets the new look.
        _currentVisual = static_cast<std::ptrdiff_t>(i);
        if (OnVisualChange) OnVisualChange->Raise();
        return;
    }
}

void Behaviour_GLP_UpgradeVisualController::SetVisualActive(const UpgradeVisual& visual, bool active)
{
    for (const Handle<Object>& visualObject : visual.visualObjects())
        if (Object* live = visualObject.Get()) live->SetActive(active);
}

}  // namespace Zorvikon::Glowpost
