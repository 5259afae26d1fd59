// A button that buys one store item when clicked (for free when asked), and uses it at once
// when asked. The item is the authored `_item`, or else the item whose id is `_itemID`;
// the button widget is the one on this component's object.
#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "store/data_store_item.h"

namespace Zorvikon::Store {

class View_StoreItemButton : public Component {
public:
    std::string _itemID;
    std::shared_ptr<Data_StoreItem> _item;
    bool _useOnBuy = false;
    bool _buyAsFree = false;

protected:
    void OnEnabled() override;

private:
    void ButtonAction();
};

}  // namespace Zorvikon::Store
