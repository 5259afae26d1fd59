/*
 * Turns the coins gained since the level started into a reward of gain times multiplier, and pays
 * it once. One calculation serves both the texts and the payment, so they agree, and coin and
 * multiplier changes both lead back to refreshing the texts. The paid amount is kept in granted_,
 * which freezes the calculation and blocks a second grant.
 */
#include "progression/behaviour_coin_multiplier.h"

#include <cmath>

#include "core/game_manager.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui/text.h"
#include "progression/behaviour_multiplier.h"

namespace Zorvikon {

float Behaviour_CoinMultiplier::EarnAmount() const
{
    if (granted_) return *granted_;
    const GameManager* game = GameManager::instance.Get(*this);
    const Behaviour_Multiplier* multiplier = GetComponent<Behaviour_Multiplier>();
    if (!game || !multiplier) return 0.0f;
    // With 100 coins at the start, 150 now and a multiplier of 2.5, this gives 125.
    const float amount = std::round(multiplier->currentMultiplier() * (game->coins - game->startCoins()));
    // A loss counts as 0, and so does a product that is infinite or not a number.
    return std::isfinite(amount) && amount > 0.0f ? amount : 0.0f;
}

void Behaviour_CoinMultiplier::OnFirstFrame()
{
    UpdateTexts();
    // The coins may change while the offer is shown; the texts keep promising what a grant gives.
    if (GameManager* game = GameManager::instance.Get(*this))
        game->OnUpdateCoins.Subscribe(GameManager::OnUpdateCoinsDelegate(this, &Behaviour_CoinMultiplier::UpdateTexts));
    Behaviour_Multiplier* multiplier = GetComponent<Behaviour_Multiplier>();
    if (!multiplier) {
        Log::Warning("Behaviour_CoinMultiplier on \"" + Name() +
                     "\" has no Behaviour_Multiplier on its object; it promises and grants nothing.");
        return;
    }
    multiplier->OnChangeMultiplier.AddListener(Delegate<void(float)>::Owned(*this, [this](float) { UpdateTexts(); }));
}

void Behaviour_CoinMultiplier::UpdateTexts()
{
    const std::string shown = "+" + DisplayNumber(EarnAmount());
    for (const Handle<Text>& handle : _cointToEarnTexts)
        if (Text* text = handle.Get()) text->text = shown;
}

void Behaviour_CoinMultiplier::Earn()
{
    if (granted_) {
        Log::Info("Behaviour_CoinMultiplier on \"" + Name() + "\" already granted its " + FloatToText(*granted_) +
                  " coins in this level; nothing is granted again.");
        return;
    }
    GameManager* game = GameManager::instance.Get(*this);
    if (!game) {
        Log::Warning("Behaviour_CoinMultiplier on \"" + Name() + "\" found no game manager; nothing is granted.");
        return;
    }
    const float amount = EarnAmount();
    // Recorded before AddCoins, whose announcement runs UpdateTexts: the reward itself would
    // otherwise count as earned coins. Going from 100 to 150 at multiplier 2 grants 100; worked
    // out again at 250 coins it would read 300.
    granted_ = amount;
    game->AddCoins(amount);
    game->SaveCoins();
    UpdateTexts();
}

}  // namespace Zorvikon
