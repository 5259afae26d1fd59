// The ordered chain of upgrades, the saved index of the current one, and each step along it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/single_instance.h"
#include "engine/variable.h"

namespace Zorvikon::Store {
class Data_StoreItem;
}

namespace Zorvikon::Glowpost {

class Manager_GLP_UpgradeOrder : public Component {
public:
    using UpgradeList = std::vector<std::shared_ptr<Store::Data_StoreItem>>;

    static inline SingleInstance<Manager_GLP_UpgradeOrder> instance;
    static constexpr std::string_view UPGRADE_INDEX_KEY = "UpgradeIndex";

    // Authored in the scene: the chain in order (index 0 is the starting equipment) and the
    // shared variable holding the current index.
    UpgradeList _upgrades;
    std::shared_ptr<IntVariable> _currentUpgradeIndex;
    std::shared_ptr<IntChannel> onUpgrade;
    std::shared_ptr<TextChannel> onUpgradeId;

    const UpgradeList& Upgrades() const { return _upgrades; }
    int currentUpgradeIndex() const;
    // The entry at the current index; none, with an error, when the index is outside the chain.
    std::shared_ptr<Store::Data_StoreItem> GetCurrentUpgrade() const;
    // Steps to the next upgrade; refused with a warning at the last one.
    void Upgrade();

protected:
    void OnCreated() override;

private:
    void LoadUpgrade();
};

}  // namespace Zorvikon::Glowpost
