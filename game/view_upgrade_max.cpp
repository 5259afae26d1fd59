/*
 * Switches the MAX object on or off for each index it is handed, and fills in its picture, name
 * and likes from the last upgrade only when the chain is at its end.
 */
#include "game/view_upgrade_max.h"

#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/likes.h"
#include "game/upgrade_order.h"
#include "store/data_store_item.h"

namespace Zorvikon::Glowpost {

void View_GLP_UpgradeMax::ShowUpgrade(int currentIndex)
{
    Object* maxed = _maxed.Get();
    const Manager_GLP_UpgradeOrder* order = Manager_GLP_UpgradeOrder::instance.Get(*this);
    if (!maxed || !order) {
        Log::Warning("\"" + Name() + "\" has nothing to show or no upgrade order; the card shows no MAX.");
        return;
    }
    const auto& chain = order->Upgrades();
    // The index is raised by 1 rather than the size lowered: with 3 upgrades, index 2 gives 3 >= 3
    // and is the end, index 1 is not, and -1 wraps round to 0 and is not.
    const bool atTheEnd = !chain.empty() && static_cast<std::size_t>(currentIndex) + 1 >= chain.size();
    maxed->SetActive(atTheEnd);
    if (!atTheEnd || !chain.back()) return;
    const Store::Data_StoreItem& last = *chain.back();
    if (Image* icon = _icon.Get()) icon->sprite = last.sprite;
    if (Text* name = _name.Get()) name->text = last.exhibitionName;
    if (Text* quantity = _quantity.Get()) {
        const Manager_GLP_Likes* likes = Manager_GLP_Likes::instance.Get(*this);
        quantity->text = likes ? DisplayNumber(likes->GetLikeAmountFromItem(last.id)) : "";
    }
}

}  // namespace Zorvikon::Glowpost
