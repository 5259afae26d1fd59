// Loading, reading and stepping the upgrade chain.
#include "game/upgrade_order.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "store/data_store_item.h"

namespace Zorvikon::Glowpost {

// Without a shared variable the chain reads as standing at its first entry.
int Manager_GLP_UpgradeOrder::currentUpgradeIndex() const
{
    return _currentUpgradeIndex ? _currentUpgradeIndex->Value() : 0;
}

std::shared_ptr<Store::Data_StoreItem> Manager_GLP_UpgradeOrder::GetCurrentUpgrade() const
{
    int index = currentUpgradeIndex();
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one. An empty chain fails here even at index 0.
    if (index < 0 || static_cast<std::size_t>(index) >= _upgrades.size()) {
        Log::Error("The upgrade index " + std::to_string(index) + " is outside the upgrade chain of " +
                   std::to_string(_upgrades.size()) + " upgrades.");
        return nullptr;
    }
    return _upgrades[static_cast<std::size_t>(index)];
}

void Manager_GLP_UpgradeOrder::Upgrade()
{
    if (!_currentUpgradeIndex) {
        Log::Warning("\"" + Name() + "\" has no upgrade index variable; the upgrade is refused.");
        return;
    }
    int current = _currentUpgradeIndex->Value();
    // Widened before adding 1, so the largest int cannot overflow. In a chain of 4 upgrades, index
    // 3 gives next 4, which is refused; index 2 gives 3, which is taken.
    long long next = static_cast<long long>(current) + 1;
    if (next < 0 || static_cast<unsigned long long>(next) >= _upgrades.size()) {
        Log::Warning("No upgrade after index " + std::to_string(current) + " in a chain of " +
                     std::to_string(_upgrades.size()) + " upgrades; the upgrade is refused.");
        return;
    }
    int reachedIndex = static_cast<int>(next);
    // The shared variable changes before either channel is raised, so a listener that asks for the
    // current index or upgrade gets the one just reached.
    _currentUpgradeIndex->SetValue(reachedIndex);
    // Saved before the announcements, so a listener reading the store sees the new index.
    engine().settings().SetInt(UPGRADE_INDEX_KEY, reachedIndex);
    if (onUpgrade) onUpgrade->Raise(reachedIndex);
    if (onUpgradeId) {
        // The entry is looked up again after the listeners of onUpgrade have run; an empty slot in
        // the chain raises no id.
        if (std::shared_ptr<Store::Data_StoreItem> reached = GetCurrentUpgrade()) onUpgradeId->Raise(reached->id);
    }
}

void Manager_GLP_UpgradeOrder::OnCreated()
{
    Manager_GLP_UpgradeOrder* existing = instance.Get(*this);
    // A second copy gives way to the first and returns before loading, so it touches neither the
    // registered instance nor the saved index.
    if (existing && existing != this) {
        engine().Destroy(*this);
        return;
    }
    instance = this;
    LoadUpgrade();
}

void Manager_GLP_UpgradeOrder::LoadUpgrade()
{
    SettingsStore& settings = engine().settings();
    if (!settings.HasKey(UPGRADE_INDEX_KEY)) {
        settings.SetInt(UPGRADE_INDEX_KEY, 0);
        return;
    }
    // An index past the chain (or below it) is brought back to its nearest end.
    const std::size_t largest = static_cast<std::size_t>(std::numeric_limits<int>::max());
    // A chain of 5 gives last 4. The empty case is split off because size() - 1 would wrap around,
    // and the cap at the largest int keeps the cast in range.
    const int last = _upgrades.empty() ? 0 : static_cast<int>(std::min(_upgrades.size() - 1, largest));
    if (_currentUpgradeIndex) _currentUpgradeIndex->SetValue(settings.GetIntInRange(UPGRADE_INDEX_KEY, 0, 0, last));
}

}  // namespace Zorvikon::Glowpost
