#include "progression/view_earn_text.h"

#include <cmath>

#include "core/game_manager.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui/text.h"

namespace Zorvikon {

void View_EarnText::OnCreated()
{
    text_ = GetComponent<Text>();
    if (!text_) Log::Warning("View_EarnText on \"" + Name() + "\" has no text widget on its object; it shows nothing.");
}

void View_EarnText::OnEnabled()
{
    if (_awake) UpdateText();
}

void View_EarnText::OnFrame()
{
    if (_update) UpdateText();
}

// The net change, spending included, so the text never claims more than the player has.
void View_EarnText::UpdateText()
{
    Text* text = text_.Get();
    const GameManager* game = GameManager::instance.Get(*this);
    if (!text || !game) return;
    text->text = _prefix + DisplayNumber(std::round(game->coins - game->startCoins())) + _sufix;
}

}  // namespace Zorvikon
