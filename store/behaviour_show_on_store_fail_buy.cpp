// Showing an object on every refusal of the store.
#include "store/behaviour_show_on_store_fail_buy.h"

#include "engine/log.h"
#include "engine/object.h"
#include "store/manager_store.h"

using Zorvikon::Delegate;
namespace Log = Zorvikon::Log;
using Zorvikon::Store::Manager_Store;

void Behaviour_ShowOnStoreFailBuy::OnFirstFrame()
{
    if (Manager_Store* store = Manager_Store::instance.Get(*this))
        store->OnFailBuyItemEvents.Add(Delegate<void()>(this, &Behaviour_ShowOnStoreFailBuy::EnableThisObject));
    else
        Log::Warning("\"" + Name() + "\" found no store; it will not show when a purchase is refused.");
    object().SetActive(false);
}

void Behaviour_ShowOnStoreFailBuy::EnableThisObject() { object().SetActive(true); }
