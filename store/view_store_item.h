// One item of the store on screen: its picture, name, price, currency icon and quantity, and
// exactly one of four state objects (locked, buyable, owned but not in use, in use).
//
// The store makes these from each section's view template on its first frame (see
// Manager_Store::InstanceViewsOfSection). When enabled, a view registers itself with the
// store at the end of the frame and resolves its runtime item; from then on it refreshes on
// the item's purchase and use, on the store's UpdateAllViews and on ChangeItem. Coin and gem
// changes alone do not refresh it: an item that could not be afforded keeps its locked look
// until the next refresh.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "store/data_store_item.h"
#include "store/data_store_section.h"
#include "store/store_item_view.h"

namespace Zorvikon {
class Image;
class Object;
class Text;
}  // namespace Zorvikon

namespace Zorvikon::Store {

class Manager_Store;

class View_StoreItem : public StoreItemView {
public:
    enum class ViewMode : std::int32_t { Lock = 0, Buyable = 1, Selectable = 2, Select = 3 };

    ViewMode _viewMode = ViewMode::Lock;
    // The authored section and item this view stands for (the section may be empty).
    std::shared_ptr<Data_StoreSection> targetSection;
    std::shared_ptr<Data_StoreItem> targetItem;
    // Their runtime copies, once resolved.
    std::shared_ptr<Data_StoreSection> section;
    std::shared_ptr<Data_StoreItem> item;
    Handle<Object> _lockViewObj;
    Handle<Object> _buyableViewObj;
    Handle<Object> _selectableViewObj;
    Handle<Object> _selectViewObj;
    std::vector<Handle<Image>> _itemImgFields;
    std::vector<Handle<Image>> _currencyImgFields;
    std::vector<Handle<Text>> _nameShowerTexts;
    std::vector<Handle<Text>> _quantityShowerTexts;
    std::vector<Handle<Text>> _priceShowerTexts;

    ViewMode viewMode() const { return _viewMode; }

    void UpdateView() override;
    // Shows that runtime item from now on and refreshes on its purchase and use.
    void ChangeItem(const std::shared_ptr<Data_StoreItem>& instanceItem);
    void ChangeSection(const std::shared_ptr<Data_StoreSection>& instanceSection) { section = instanceSection; }
    // For the view's buttons: buy or use the shown runtime item at the store.
    void BuyItem();
    void UseItem();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Manager_Store;

    void SetOnStore();
    void RemoveFromStore();
    void SetItemEvents();
    void OnItemBuy() { UpdateView(); }
    void OnItemUse() { UpdateView(); }
    void UpdateViewMode();
    void UpdateItemImages(const Data_StoreItem& shown);
    void UpdateCurrencyImages();
    void UpdateNameTexts(const Data_StoreItem& shown);
    void UpdatePriceTexts();
    void UpdateQuantityTexts(const Data_StoreItem& shown);
    void DisableMyViews();
    Handle<Object> StateObject(ViewMode mode) const;
    // The store to buy and use at, or nullptr with a warning naming what is not done.
    Manager_Store* StoreFor(const char* what) const;

    // The runtime item the refresh callbacks were added to, so they are moved with it.
    std::weak_ptr<Data_StoreItem> eventsItem_;
};

}  // namespace Zorvikon::Store
