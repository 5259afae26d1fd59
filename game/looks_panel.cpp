// The look cards and the scrolling grid of the Looks panel.
#include "game/looks_panel.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/glowpost_scene.h"
#include "game/likes.h"
#include "game/panel_host.h"
#include "game/screen_elements.h"
#include "store/manager_store.h"
#include "store/view_store_item.h"

namespace Zorvikon::Glowpost {
namespace {

using Store::View_StoreItem;

// Two cards and the gap make the grid 844 wide, and one row takes 380 + 24 = 404 of scrolling;
// OffsetOfNext relies on that step.
constexpr glm::vec2 kCardSize{410.0f, 380.0f};
constexpr float kCardGap = 24.0f;
constexpr glm::vec2 kChipSize{340.0f, 66.0f};

// A rounded chip along the card's bottom: one state object of the view.
Object& StateChip(Engine& engine, Object& card, const char* name, Color color)
{
    // Each state chip gets this same rectangle, from 14 to 80 above the card's bottom, so the
    // chips cover one another and the view has to show one at a time.
    Object& chip = Element(engine, name, card, {{0.5f, 0.0f}, {0.5f, 0.0f}, kChipSize, {0.0f, 14.0f}});
    AddRoundedPicture(chip, color, 33.0f);
    return chip;
}

Text& ChipLabel(Engine& engine, Object& chip, Color color, const char* label)
{
    Object& text = Stretched(engine, "Label", chip);
    return AddText(text, 34, color, TextAlignment::MiddleCenter, label);
}

// The coin and the price, side by side, centred in the chip (a lock before them when locked).
void PriceOnChip(Engine& engine, Object& chip, Color ink, View_StoreItem& view, bool locked)
{
    // The lock takes 28 to 68 from the chip's left edge, which moves the coin to 80 and the price
    // to 134; without a lock they start at 100 and 154.
    const float left = locked ? 50.0f : 70.0f;
    if (locked) {
        Object& lock = Element(engine, "Lock", chip, {{0.0f, 0.5f}, {0.0f, 0.5f}, {40.0f, 40.0f}, {28.0f, 0.0f}});
        AddPicture(lock, "icon_lock", ink);
    }
    Object& coin = Element(engine, "Coin", chip, {{0.0f, 0.5f}, {0.0f, 0.5f}, {44.0f, 44.0f}, {left + 30.0f, 0.0f}});
    // Called for both the locked and the buyable chip, so the view's coin and price lists end up
    // with two entries, one per chip.
    view._currencyImgFields.emplace_back(AddPicture(coin, "coin", Color::White()));
    Object& price = Element(engine, "Price", chip, {{0.0f, 0.5f}, {0.0f, 0.5f}, {190.0f, 60.0f}, {left + 84.0f, 0.0f}});
    view._priceShowerTexts.emplace_back(AddText(price, 36, ink, TextAlignment::MiddleLeft));
}

// Makes a chip pressable. The view is captured as a handle and looked up at each press, so a press
// after the view is gone does nothing, and the chip owns the listener.
void OnPress(Object& chip, Image& face, std::function<void(View_StoreItem&)> action, View_StoreItem& view)
{
    // The button's graphic has to be a raycast target, or presses would pass through the chip.
    face.raycastTarget = true;
    auto& button = chip.AddComponent<Button>();
    button.SetTargetGraphic(&face);
    button.onClick.AddListener(Delegate<void()>::Owned(chip, [action = std::move(action), shown = Handle<View_StoreItem>(view)] {
        if (View_StoreItem* live = shown.Get()) action(*live);
    }));
}

// The row of the first look not owned yet (the next one to buy), so the panel opens on it.
float OffsetOfNext(const std::vector<Handle<View_StoreItem>>& views)
{
    // Counts the owned looks from the front and stops at the first one with no quantity, and also
    // at a dead view or one without an item.
    std::size_t next = 0;
    while (next < views.size() && views[next] && views[next]->item && views[next]->item->quantity > 0.0f) ++next;
    // The 2 is the grid's column count and must change together with layout.columns in BuildLooks.
    const std::size_t row = next / 2;
    // Stops half a card into the row before, so that row's lower half stays in sight. With three
    // looks owned, next is 3, the row is 1 and the offset 0 * 404 + 190 = 190; with five owned the
    // row is 2 and the offset 594. Row 0 needs no scrolling.
    return row == 0 ? 0.0f : static_cast<float>(row - 1) * (kCardSize.y + kCardGap) + kCardSize.y / 2.0f;
}

// Fills the panel body: a masked viewport, a scroll view in it and a two-column grid as its
// content. The store creates the cards under the grid, then each is refreshed and given its likes
// line.
void BuildLooks(PanelContext& panel, const Handle<Store::Manager_Store>& storeHandle,
                const Handle<Manager_GLP_Likes>& likesHandle)
{
    // Resolved when the panel is built, not when it was added, so a store destroyed in between
    // ends in the warning.
    Store::Manager_Store* store = storeHandle.Get();
    if (!store || store->sections.empty()) {
        Log::Warning("The Looks panel found no store with the upgrade chain; it stays empty.");
        return;
    }
    Engine& engine = panel.engine;
    Object& viewport = Stretched(engine, "Looks Viewport", panel.body);
    AddPicture(viewport, "white", Color::Clear()).raycastTarget = true;  // a finger between cards drags too
    // Clips the cards to the viewport; the grid grows taller than it as rows are added.
    viewport.AddComponent<RectMask>();
    auto& scroll = viewport.AddComponent<ScrollView>();
    Object& grid = engine.CreateObject("Looks Grid", &viewport);
    scroll.content = grid.AddComponent<RectTransform>();
    auto& layout = grid.AddComponent<GridLayout>();
    layout.columns = 2;
    layout.cellSize = kCardSize;
    layout.spacing = {kCardGap, kCardGap};
    layout.padding.top = layout.padding.bottom = 8.0f;

    // The store makes the cards from the section's viewTemplate, which AddLooksPanel has set to
    // the look card.
    const std::vector<Handle<View_StoreItem>> views = store->InstanceViewsOfSection(store->sections.front(), &grid);
    const Manager_GLP_Likes* likes = likesHandle.Get();
    for (const Handle<View_StoreItem>& handle : views) {
        View_StoreItem* view = handle.Get();
        if (!view) continue;
        // Resolved now, not at the end of the frame, so the panel never shows the authored state.
        store->UpdateItensOnView(*view);
        // Without a likes manager or an item the likes line stays blank, as the template made it.
        if (!likes || !view->targetItem) continue;
        // Found by the child name given in LookCardTemplate; renaming it there would leave the
        // line empty without a warning.
        if (Object* label = view->object().FindChild("Likes")) {
            const std::int32_t amount = likes->GetLikeAmountFromItem(view->targetItem->id);
            // An amount of 1 reads "1 like per selfie"; any other takes the plural, and an item
            // without a row reads "0 likes per selfie".
            label->GetComponent<Text>()->text = DisplayNumber(amount) + (amount == 1 ? " like" : " likes") + " per selfie";
        }
    }
    // The store refreshes its views on purchases and uses; the panel also follows the coins,
    // so the next look turns buyable the moment it can be paid.
    if (GameManager* game = GameManager::instance.Get(engine))
        game->OnUpdateCoins.Subscribe(Delegate<void()>::Owned(grid, [views] {
            // The lambda keeps its own copy of the handles, since the local vector is gone by the
            // time coins change, and it passes over cards destroyed since. The grid owns the
            // subscription.
            for (const Handle<View_StoreItem>& view : views)
                if (View_StoreItem* live = view.Get()) live->UpdateView();
        }));
    // The order matters: the cells are laid out first, the scroll view then refreshes on the
    // finished content, and the offset comes last.
    layout.Rebuild();
    scroll.Refresh();
    scroll.SetOffset(OffsetOfNext(views));
}

}  // namespace

// Builds one card and hands its parts to the View_StoreItem on it: picture, name and price fields,
// and one object for each of the four states. The view fills and switches them; the likes text is
// left to BuildLooks.
ObjectTemplate LookCardTemplate()
{
    return ObjectTemplate("Look Card", [](Object& card) {
        Engine& engine = card.engine();
        card.AddComponent<RectTransform>().sizeDelta = kCardSize;
        AddRoundedPicture(card, kBackground, 36.0f);
        auto& view = card.AddComponent<View_StoreItem>();

        // From the bottom: the chip, the likes, the name, and the look above them.
        Object& picture = Element(engine, "Picture", card, {{0.5f, 1.0f}, {0.5f, 1.0f}, {132.0f, 198.0f}, {0.0f, -10.0f}});
        view._itemImgFields.emplace_back(AddPicture(picture, "", Color::White()));
        // Heights above the card's bottom: chip to 80, likes from 88 to 122, name from 124 to 170,
        // picture from 172 to 370. Changing one size means moving the parts above it.
        Object& name = Element(engine, "Name", card, {{0.5f, 0.0f}, {0.5f, 0.0f}, {380.0f, 46.0f}, {0.0f, 124.0f}});
        view._nameShowerTexts.emplace_back(AddText(name, 36, kInk, TextAlignment::MiddleCenter));
        Object& likes = Element(engine, "Likes", card, {{0.5f, 0.0f}, {0.5f, 0.0f}, {380.0f, 34.0f}, {0.0f, 88.0f}});
        AddText(likes, 28, kSoftInk, TextAlignment::MiddleCenter);

        Object& locked = StateChip(engine, card, "Locked", kButtonWaiting);
        PriceOnChip(engine, locked, kSoftInk, view, true);
        view._lockViewObj = locked;

        Object& buyable = StateChip(engine, card, "Buy", kBuyReady);
        PriceOnChip(engine, buyable, kOnAccent, view, false);
        // The dereference relies on StateChip having put an Image on the chip through its rounded
        // picture.
        OnPress(buyable, *buyable.GetComponent<Image>(), [](View_StoreItem& shown) {
            // As the upgrade card does: bought, then put on.
            shown.BuyItem();
            shown.UseItem();
        }, view);
        view._buyableViewObj = buyable;

        Object& owned = StateChip(engine, card, "Use", kAccent);
        ChipLabel(engine, owned, kOnAccent, "Use");
        OnPress(owned, *owned.GetComponent<Image>(), [](View_StoreItem& shown) { shown.UseItem(); }, view);
        view._selectableViewObj = owned;

        // Gets no press handler: the look is already on, so this chip is just a label.
        Object& inUse = StateChip(engine, card, "In Use", kGold);
        ChipLabel(engine, inUse, kOnAccent, "In use");
        view._selectViewObj = inUse;
    });
}

void AddLooksPanel(Behaviour_GLP_PanelHost& host, const GlowpostScene& scene)
{
    // The template has to be on the section before the panel is built, because the store creates
    // the cards from it then.
    Store::Manager_Store* store = scene.store.Get();
    if (store && !store->sections.empty() && store->sections.front())
        store->sections.front()->viewTemplate = LookCardTemplate();
    // Captures handles instead of pointers, as the panel may be built long after this call.
    host.AddPanel({"Looks", "icon_looks", [storeHandle = scene.store, likes = scene.likes](PanelContext& panel) {
        BuildLooks(panel, storeHandle, likes);
    }});
}

}  // namespace Zorvikon::Glowpost
