// What the store needs of an item view: a full refresh. Item views are components that
// register themselves in Manager_Store::itemViews.
#pragma once

#include "engine/component.h"

namespace Zorvikon::Store {

class StoreItemView : public Component {
public:
    virtual void UpdateView() = 0;
};

}  // namespace Zorvikon::Store
