// A reaction to a progression reaching a level: editor-wired callbacks, optionally once per
// install, and optionally activating or deactivating an identified object.
//
// Every delivered level-up of the matching progression (the one set, or any with the id)
// raises OnReachLevel when its level is the required one (or above it, with `_remain`),
// else OnNotInLevel. Reactions are level-up actions ordered by their object's sibling
// index, so reactions under one parent run in the order they stand. Since every loaded
// progression delivers its level once per run, each reaction learns the level at start.
//
// Saved (one-time reactions only): "EV_{name}_{sibling index}" of its object, 1 once the
// reaction happened. Renaming or moving the object changes the key, so it reacts again.
#pragma once

#include <string>
#include <string_view>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon::Progression {

class Behaviour_Progression;

class Behaviour_OnProgressionLevel : public Component {
public:
    enum class CustomActionType { NONE = 0, ENA = 1, DIS = 2 };

    int _requiredProgressionLevel = 1;
    std::string _requiredProgressionID;
    Handle<Behaviour_Progression> _requiredProgression;
    bool _oneTimeEvent = false;  // react at most once, remembered across runs
    bool _remain = false;        // also react above the required level
    bool _happened = false;
    CustomActionType _customAction = CustomActionType::NONE;
    std::string _customActionTargetID;  // an id of the game manager's identified objects
    WiredEvent<> OnReachLevel;
    WiredEvent<> OnNotInLevel;

    // `action` "ENA" or "DIS" sets the action with the progression id, level and target;
    // any other text changes nothing.
    void SetCustomAction(std::string requiredId, int level, std::string_view action, std::string targetID);
    void SetOneTime(bool state) { _oneTimeEvent = state; }
    void SetRemain(bool state) { _remain = state; }
    // Forgets that the reaction happened, saved entry included.
    void ResetSave();
    std::string SAVE_KEY() const;

protected:
    void OnEnabled() override;

private:
    void TryInvokeEvent(Behaviour_Progression& progression);
    void InvokeCustomAction();
    void Save();
    void Load();
};

}  // namespace Zorvikon::Progression
