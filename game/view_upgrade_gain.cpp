/*
 * Writes what the upgrade at a given chain index yields per selfie, followed by an arrow.
 * ShowUpgrade takes the item from the upgrade order and asks the likes manager for that item's
 * amount; if a lookup fails, the old text stays.
 */
#include "game/view_upgrade_gain.h"

#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui/text.h"
#include "game/likes.h"
#include "game/upgrade_order.h"
#include "store/data_store_item.h"

namespace Zorvikon::Glowpost {

void View_GLP_UpgradeGain::OnCreated() { _text = GetComponent<Text>(); }

void View_GLP_UpgradeGain::ShowUpgrade(int currentIndex)
{
    Text* text = _text.Get();
    const Manager_GLP_UpgradeOrder* order = Manager_GLP_UpgradeOrder::instance.Get(*this);
    const Manager_GLP_Likes* likes = Manager_GLP_Likes::instance.Get(*this);
    if (!text || !order || !likes) {
        Log::Warning("\"" + Name() + "\" has no text, upgrade order or likes manager; the gain is not shown.");
        return;
    }
    const auto& chain = order->Upgrades();
    const auto index = static_cast<std::size_t>(currentIndex);
    // The bounds are tested before chain[index] is read, and an empty slot is refused too. A chain
    // of three accepts 0 to 2.
    if (currentIndex < 0 || index >= chain.size() || !chain[index]) {
        Log::Warning("\"" + Name() + "\" was told of an upgrade outside the chain; the gain stays.");
        return;
    }
    text->text = DisplayNumber(likes->GetLikeAmountFromItem(chain[index]->id)) + " \u2192";
}

}  // namespace Zorvikon::Glowpost
