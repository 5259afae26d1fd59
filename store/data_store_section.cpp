// Runtime copies of store sections.
#include "store/data_store_section.h"

namespace Zorvikon::Store {

std::shared_ptr<Data_StoreSection> Data_StoreSection::MakeRuntimeCopy() const
{
    auto copy = std::make_shared<Data_StoreSection>();
    copy->_name = _name;
    copy->id = id;
    copy->buyMode = buyMode;
    copy->useMode = useMode;
    copy->viewTemplate = viewTemplate;
    // Copies the pointers, not the items: changing an item through the copy's list changes it for
    // the source section as well.
    copy->items = items;
    copy->instancedItens = instancedItens;
    return copy;
}

}  // namespace Zorvikon::Store
