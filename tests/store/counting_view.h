// An item view that only counts its refreshes.
#pragma once

#include "store/store_item_view.h"

namespace Zorvikon::Store::Testing {

class CountingView : public StoreItemView {
public:
    void UpdateView() override { ++updates; }
    int updates = 0;
};

}  // namespace Zorvikon::Store::Testing
