// Runtime copies of store items.
#include "store/data_store_item.h"

namespace Zorvikon::Store {

std::shared_ptr<Data_StoreItem> Data_StoreItem::MakeRuntimeCopy() const
{
    auto copy = std::make_shared<Data_StoreItem>();
    // Still the source's section; whoever builds the runtime section must point it to the new
    // owner. A stored field added to the class needs its own line here.
    copy->section = section;
    copy->_name = _name;
    copy->exhibitionName = exhibitionName;
    copy->id = id;
    copy->sprite = sprite;
    copy->isUnlock = isUnlock;
    copy->isSelected = isSelected;
    copy->quantity = quantity;
    copy->price = price;
    copy->currency = currency;
    return copy;
}

}  // namespace Zorvikon::Store
