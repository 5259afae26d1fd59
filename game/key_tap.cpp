/*
 * Listens for key presses while the component is enabled and raises the tap channel for a first
 * press of a listed key, unless the blocking check answers true.
 */
#include "game/key_tap.h"

#include <algorithm>

namespace Zorvikon::Glowpost {

void Behaviour_GLP_KeyTap::OnEnabled()
{
    KeepUntilDisabled(KeyInput::Of(engine()).OnKeyDown().Subscribe({this, &Behaviour_GLP_KeyTap::OnKeyDown}));
}

void Behaviour_GLP_KeyTap::OnKeyDown(const KeyPress& press)
{
    if (press.repeat || std::find(_keys.begin(), _keys.end(), press.key) == _keys.end()) return;
    if (_blocked && _blocked()) return;
    if (onTap) onTap->Raise();
}

}  // namespace Zorvikon::Glowpost
