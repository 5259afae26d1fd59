/*
 * Binds a text widget to one of three values held by the game manager. The widget is looked up at
 * creation, and on the first frame the component subscribes to the one event that matches its text
 * type. Each notification then re-reads the value from the manager and passes it to a shared
 * routine that writes the text and announces the refresh. The type is read only at that
 * subscription, so changing it later does not switch the value shown.
 */
#include "progression/view_gem_coin_score_text.h"

#include "core/game_manager.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui/text.h"

using Zorvikon::GameManager;

void View_GemCoinScoreText::OnCreated() { _genericText = GetComponent<Zorvikon::Text>(); }

void View_GemCoinScoreText::OnFirstFrame() { SubscribeToEvents(); }

// The subscription stays for the component's life; it is silenced when the component dies.
void View_GemCoinScoreText::SubscribeToEvents()
{
    GameManager* game = GameManager::instance.Get(*this);
    if (!game) {
        Zorvikon::Log::Warning("View_GemCoinScoreText on \"" + Name() + "\" found no game manager; the text stays as it is.");
        return;
    }
    switch (textType) {
    case TextType::Coin:
        game->OnUpdateCoins.Subscribe({this, &View_GemCoinScoreText::UpdateCoinsText});
        // Filled in at once, because the subscription alone would leave the widget untouched until
        // the next change.
        UpdateCoinsText();
        break;
    case TextType::Gem:
        game->OnUpdateGems.Subscribe({this, &View_GemCoinScoreText::UpdateGemsText});
        UpdateGemsText();
        break;
    case TextType::Score:
        game->OnUpdateScore.Subscribe({this, &View_GemCoinScoreText::UpdateScoreText});
        UpdateScoreText();
        break;
    }
}

void View_GemCoinScoreText::UpdateCoinsText()
{
    if (GameManager* game = GameManager::instance.Get(*this)) Show(game->coins);
}

void View_GemCoinScoreText::UpdateGemsText()
{
    if (GameManager* game = GameManager::instance.Get(*this)) Show(game->gems);
}

void View_GemCoinScoreText::UpdateScoreText()
{
    if (GameManager* game = GameManager::instance.Get(*this)) Show(game->score);
}

void View_GemCoinScoreText::Show(float value)
{
    Zorvikon::Text* text = _genericText.Get();
    if (!text) {
        Zorvikon::Log::Warning("View_GemCoinScoreText on \"" + Name() + "\" has no text widget to show on.");
        return;
    }
    text->text = _textPrefix + Zorvikon::DisplayNumber(value) + _textSufix;
    // Reached only when a widget was written, so listeners never hear of a refresh that did not
    // happen.
    UpdateTextEvent.Raise();
}
