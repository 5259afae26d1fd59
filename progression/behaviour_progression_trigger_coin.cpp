/*
 * Lets the progression trigger on the same object run only while the coins cover a tick, and takes
 * the price after each tick. Enabling switches the trigger off and schedules two steps: connecting
 * to coin updates and ticks, then setting the trigger by the current coins. From there a tick
 * spends coins, the spending is announced, and that announcement decides whether the trigger stays
 * on.
 */
#include "progression/behaviour_progression_trigger_coin.h"

#include "core/extension_component.h"
#include "core/game_manager.h"
#include "engine/log.h"
#include "progression/behaviour_progression_trigger.h"

namespace Zorvikon::Progression {

void Behaviour_ProgressionTriggerCoin::OnEnabled()
{
    trigger_ = GetComponent<Behaviour_ProgressionTrigger>();
    Behaviour_ProgressionTrigger* trigger = trigger_.Get();
    if (!trigger) {
        Log::Warning("The coin trigger on \"" + Name() + "\" finds no progression trigger on its object.");
        return;
    }
    // Off until the listeners are connected; a tick before that would give progress without taking
    // coins.
    trigger->SetEnabled(false);
    Extension_Component::DoOnNextFrame(*this, [this] { SetListener(); });
    Extension_Component::DoOnNextFrame(*this, [this] { UpdateTriggerStatus(); });
}

void Behaviour_ProgressionTriggerCoin::OnDisabled() { UnsetListener(); }

void Behaviour_ProgressionTriggerCoin::SetListener()
{
    // Disabled again before the end of the frame: nothing to listen for.
    if (!IsActiveAndEnabled()) return;
    // Disabling and enabling again within a frame can queue this call twice. Without dropping the
    // earlier connections, each tick would then be charged twice.
    UnsetListener();
    GameManager* game = GameManager::instance.Get(*this);
    Behaviour_ProgressionTrigger* trigger = trigger_.Get();
    if (!game || !trigger) {
        Log::Warning("The coin trigger on \"" + Name() + "\" finds no game manager; its trigger stays off.");
        return;
    }
    KeepUntilDisabled(game->OnUpdateCoins.Subscribe({this, &Behaviour_ProgressionTriggerCoin::UpdateTriggerStatus}));
    KeepUntilDisabled(trigger->OnTick.AddListener({this, &Behaviour_ProgressionTriggerCoin::OnTriggerTick}));
}

void Behaviour_ProgressionTriggerCoin::UnsetListener() { DropConnections(); }

void Behaviour_ProgressionTriggerCoin::UpdateTriggerStatus()
{
    const GameManager* game = GameManager::instance.Get(*this);
    Behaviour_ProgressionTrigger* trigger = trigger_.Get();
    if (!game || !trigger || !IsActiveAndEnabled()) return;
    // At a price of 5, exactly 5 coins keep the trigger on; the tick leaves 0 and switches it off.
    trigger->SetEnabled(game->coins >= trigger->progressPerTick());
}

void Behaviour_ProgressionTriggerCoin::OnTriggerTick()
{
    GameManager* game = GameManager::instance.Get(*this);
    const Behaviour_ProgressionTrigger* trigger = trigger_.Get();
    if (!game || !trigger) return;
    // The progress per tick is also its price, one coin for each unit. AddCoins announces the new
    // count, which runs UpdateTriggerStatus and may disable the trigger while its OnTick is still
    // being raised.
    game->AddCoins(-trigger->progressPerTick());
    // The progression saves what the tick gave; the coins it cost are saved with it.
    game->SaveCoins();
}

}  // namespace Zorvikon::Progression
