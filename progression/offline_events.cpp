/*
 * Keeps a reward's claimed flag in step with the settings store: claiming writes 1, and resetting
 * deletes the key.
 */
#include "progression/offline_events.h"

#include "engine/settings_store.h"

namespace Zorvikon {

void OfflineEvents::Earn(SettingsStore& store)
{
    OnEarn.Invoke();
    _hasEarned = true;
    Save(store);
}

void OfflineEvents::Save(SettingsStore& store) const { store.SetInt(SaveKey(), _hasEarned ? 1 : 0); }

void OfflineEvents::Load(const SettingsStore& store)
{
    const std::string key = SaveKey();
    // Without a saved key the flag stays unchanged; a stored value other than 1 reads as unearned.
    if (store.HasKey(key)) _hasEarned = store.GetInt(key) == 1;
}

void OfflineEvents::Reset(SettingsStore& store)
{
    _hasEarned = false;
    store.DeleteKey(SaveKey());
}

}  // namespace Zorvikon
