#include "game/upgrade_index_view.h"

#include "game/upgrade_order.h"
#include "game/view_registration.h"

namespace Zorvikon::Glowpost {

void UpgradeIndexView::OnEnabled()
{
    RegisterAtEndOfFrame(*this, onUpgrade, IntChannel::ValueCallback(this, &UpgradeIndexView::ShowUpgrade));
}

// The channel carries only the steps taken in this run.
void UpgradeIndexView::OnFirstFrame()
{
    if (const Manager_GLP_UpgradeOrder* order = Manager_GLP_UpgradeOrder::instance.Get(*this))
        ShowUpgrade(order->currentUpgradeIndex());
}

}  // namespace Zorvikon::Glowpost
