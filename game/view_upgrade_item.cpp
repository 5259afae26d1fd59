// Which upgrade the button offers, whether it can be pressed, and the purchase it makes.
#include "game/view_upgrade_item.h"

#include <cstdint>
#include <string>

#include "core/game_manager.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/likes.h"
#include "game/upgrade_order.h"
#include "store/manager_store.h"

namespace Zorvikon::Glowpost {
namespace {

// A widget that is not set is skipped silently, so a card may leave out its name, quantity or
// price.
void SetText(const Handle<Text>& widget, std::string text)
{
    if (Text* shown = widget.Get()) shown->text = std::move(text);
}

}  // namespace

// Every subscription is kept until the view is disabled.
void View_GLP_UpgradeItem::OnEnabled()
{
    // The three sources lead to different steps: an upgrade picks the item anew, a click buys it,
    // and a coin change merely rechecks whether it is affordable.
    if (onUpgrade) KeepUntilDisabled(onUpgrade->Register({this, &View_GLP_UpgradeItem::UpdateItem}));
    if (Button* button = _buyButton.Get())
        KeepUntilDisabled(button->onClick.AddListener({this, &View_GLP_UpgradeItem::BuyCurrentItem}));
    else
        Log::Warning("\"" + Name() + "\" has no buy button; the upgrade cannot be bought here.");
    if (GameManager* gameManager = GameManager::instance.Get(*this))
        KeepUntilDisabled(gameManager->OnUpdateCoins.Subscribe({this, &View_GLP_UpgradeItem::UpdateButton}));
    else
        Log::Warning("\"" + Name() + "\" found no game manager; the button does not follow the coins.");
}

void View_GLP_UpgradeItem::OnFirstFrame()
{
    // Fills the card without waiting for a raise; the 0 is a placeholder, as UpdateItem ignores
    // its argument.
    UpdateItem(0);
    UpdateButton();
}

// Has three outcomes: true or false when the chain is known, and empty when it is not. Callers
// must test for empty first, since they hide the object on false but leave it alone on empty.
std::optional<bool> View_GLP_UpgradeItem::HasNextUpgrade() const
{
    Manager_GLP_UpgradeOrder* upgradeOrder = Manager_GLP_UpgradeOrder::instance.Get(*this);
    if (!upgradeOrder || !_currentUpgradeIndex) {
        Log::Warning("\"" + Name() + "\" found no upgrade order or current upgrade index; the button stays.");
        return std::nullopt;
    }
    // Widened before adding 1, so the highest int cannot overflow. In a chain of four, index 2
    // gives 3 < 4 and has a next upgrade; index 3 gives 4 < 4 and has none.
    const std::int64_t next = static_cast<std::int64_t>(_currentUpgradeIndex->Value()) + 1;
    return next < static_cast<std::int64_t>(upgradeOrder->Upgrades().size());
}

void View_GLP_UpgradeItem::UpdateItem(int /*currentId*/)
{
    // A plain display of the owned upgrade does not depend on a next one, so it skips this test.
    if (!_showCurrent) {
        std::optional<bool> hasNext = HasNextUpgrade();
        if (!hasNext) return;
        if (!*hasNext) {
            object().SetActive(false);
            return;
        }
    }

    Store::Manager_Store* store = Store::Manager_Store::instance.Get(*this);
    const Store::Data_StoreSection* section =
        store && !store->instancedSections.empty() ? store->instancedSections.front().get() : nullptr;
    // Stays -1 when there is no store, no section or no owned item, so the one test below covers
    // all three.
    std::ptrdiff_t owned = -1;
    if (section) {
        const auto& items = section->instancedItens;
        // Searches from the end and stops at the first hit, so the furthest owned item wins: with
        // items 0 and 2 owned, the result is 2.
        for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(items.size()) - 1; i >= 0 && owned < 0; --i) {
            const auto& item = items[static_cast<std::size_t>(i)];
            if (item && item->quantity > 0.0f) owned = i;
        }
    }

    if (owned < 0) {
        Log::Error("CANNOT FOUND PURCHASED ITEM ON CURRENT SECTION...");
    } else {
        const auto& items = section->instancedItens;
        // Owning the last item leaves nothing to offer. Returning here also keeps owned + 1 within
        // the list below.
        if (static_cast<std::size_t>(owned) + 1 == items.size()) {
            object().SetActive(false);
            return;
        }
        // With item 1 owned, the plain display shows item 1 and the buy button offers item 2.
        const auto& shown = items[static_cast<std::size_t>(_showCurrent ? owned : owned + 1)];
        if (shown) {
            // Stored before the button is refreshed, because UpdateButton compares the coins with
            // this item's price and a click buys this item.
            _currentShowingItem = shown;
            Show(*shown);
        } else {
            Log::Warning("The store section after the owned upgrade holds no item; \"" + Name() + "\" keeps its content.");
        }
    }
    // Also reached when no item was found or the slot was empty; the button is then judged by the
    // item shown before, if there was one.
    UpdateButton();
}

// Each part is filled independently, so a missing icon or likes manager does not keep the price
// from being updated.
void View_GLP_UpgradeItem::Show(const Store::Data_StoreItem& item)
{
    if (Image* icon = _icon.Get()) icon->sprite = item.sprite;
    SetText(_name, item.exhibitionName);
    if (Manager_GLP_Likes* likes = Manager_GLP_Likes::instance.Get(*this))
        SetText(_quantity, DisplayNumber(likes->GetLikeAmountFromItem(item.id)));
    else
        Log::Warning("\"" + Name() + "\" found no likes manager; the likes per selfie are not shown.");
    SetText(_price, DisplayNumber(item.price));
}

// Runs after a coin change and at the end of UpdateItem. It decides from the item already shown
// and never picks another, so UpdateItem has to come first.
void View_GLP_UpgradeItem::UpdateButton()
{
    if (_showCurrent) return;
    std::optional<bool> hasNext = HasNextUpgrade();
    if (!hasNext) return;
    if (!*hasNext) {
        object().SetActive(false);
        return;
    }
    GameManager* gameManager = GameManager::instance.Get(*this);
    Button* button = _buyButton.Get();
    if (!gameManager || !button || !_currentShowingItem) {
        Log::Warning("\"" + Name() + "\" has no game manager, buy button or shown upgrade; the button stays.");
        return;
    }
    // Coins equal to the price are enough: 100 coins can buy an upgrade that costs 100.
    const bool affordable = gameManager->coins >= _currentShowingItem->price;
    button->SetInteractable(affordable);
    if (Image* image = button->image())
        image->color = affordable ? _interactableColor : _notInteractableColor;
    else
        Log::Warning("The buy button of \"" + Name() + "\" has no image to colour.");
}

// Buys first and uses second, both through the same local pointer, which also keeps the item alive
// if the card drops it meanwhile.
void View_GLP_UpgradeItem::BuyCurrentItem()
{
    Store::Manager_Store* store = Store::Manager_Store::instance.Get(*this);
    if (!store) {
        Log::Warning("\"" + Name() + "\" found no store; the upgrade is not bought.");
        return;
    }
    // The bought item is kept: a purchase that steps the upgrade chain moves the button on to
    // the next upgrade, which is not owned, and using that one would be refused.
    const std::shared_ptr<Store::Data_StoreItem> bought = _currentShowingItem;
    store->BuyItem(bought);
    // The store is looked up again after the purchase instead of reusing the earlier pointer, and
    // the use is skipped if none is found.
    if (Store::Manager_Store* storeAfter = Store::Manager_Store::instance.Get(*this)) storeAfter->UseItem(bought);
}

}  // namespace Zorvikon::Glowpost
