/*
 * Receives level-ups from the progression manager, keeps those of one progression, and raises one
 * of two events by comparing the level with the required one. Enabling loads the saved mark before
 * it subscribes, so a one-time reaction from an earlier run is known when the first level-up
 * arrives. Reaching the level also switches the target object, then sets and saves the mark.
 */
#include "progression/behaviour_on_progression_level.h"

#include "core/game_manager.h"
#include "engine/engine.h"
#include "progression/behaviour_progression.h"
#include "progression/manager_progression.h"

namespace Zorvikon::Progression {

std::string Behaviour_OnProgressionLevel::SAVE_KEY() const
{
    // An object named "Door" at sibling index 2 gives "EV_Door_2". The parent is not part of the
    // key, so objects with the same name and index under different parents share one entry.
    return "EV_" + object().Name() + "_" + std::to_string(object().SiblingIndex());
}

void Behaviour_OnProgressionLevel::OnEnabled()
{
    Load();
    KeepUntilDisabled(Manager_Progression::Of(engine()).AddActionOnProgressLevelUp(
        {this, &Behaviour_OnProgressionLevel::TryInvokeEvent}, object().SiblingIndex()));
}

void Behaviour_OnProgressionLevel::TryInvokeEvent(Behaviour_Progression& progression)
{
    // Once a one-time reaction has happened, OnNotInLevel stays silent too.
    if (_happened && _oneTimeEvent) return;
    // Either match is enough. With an empty required id, a progression whose own id is empty
    // matches as well.
    const bool matches = _requiredProgression.Get() == &progression || progression.id() == _requiredProgressionID;
    if (!matches) return;
    const int level = progression.progressLevel();
    // With level 3 required, a jump from 2 to 4 reacts only with _remain; otherwise it raises
    // OnNotInLevel.
    if (level == _requiredProgressionLevel || (_remain && level > _requiredProgressionLevel)) {
        OnReachLevel.Invoke();
        InvokeCustomAction();
        _happened = true;
        Save();
    } else {
        OnNotInLevel.Invoke();
    }
}

void Behaviour_OnProgressionLevel::InvokeCustomAction()
{
    if (_customAction == CustomActionType::NONE || _customActionTargetID.empty()) return;
    GameManager* game = GameManager::instance.Get(*this);
    Object* target = game ? game->GetObjectOfId(_customActionTargetID) : nullptr;
    if (target) target->SetActive(_customAction == CustomActionType::ENA);
}

void Behaviour_OnProgressionLevel::SetCustomAction(std::string requiredId, int level, std::string_view action,
                                                   std::string targetID)
{
    if (action == "ENA")
        _customAction = CustomActionType::ENA;
    else if (action == "DIS")
        _customAction = CustomActionType::DIS;
    else
        return;
    _requiredProgressionID = std::move(requiredId);
    _customActionTargetID = std::move(targetID);
    _requiredProgressionLevel = level;
}

void Behaviour_OnProgressionLevel::Save()
{
    if (_oneTimeEvent) engine().settings().SetInt(SAVE_KEY(), _happened ? 1 : 0);
}

void Behaviour_OnProgressionLevel::Load()
{
    const std::string key = SAVE_KEY();
    // Without a saved entry the value already on the component stays.
    if (engine().settings().HasKey(key)) _happened = engine().settings().GetInt(key) == 1;
}

void Behaviour_OnProgressionLevel::ResetSave()
{
    _happened = false;
    engine().settings().DeleteKey(SAVE_KEY());
}

}  // namespace Zorvikon::Progression
