// The upgrade button: the next upgrade of the chain with its icon, name, likes per selfie
// and price, pressable once the coins cover the price; it buys and uses that upgrade.
#pragma once

#include <memory>
#include <optional>

#include "engine/channel.h"
#include "engine/color.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/variable.h"

namespace Zorvikon {
class Button;
class GameManager;
class Image;
class Text;
}  // namespace Zorvikon

namespace Zorvikon::Store {
class Data_StoreItem;
}

namespace Zorvikon::Glowpost {

class View_GLP_UpgradeItem : public Component {
public:
    // Authored in the scene.
    bool _showCurrent = false;  // show the owned upgrade itself, as a plain display
    Color _notInteractableColor = Color::Gray();
    Color _interactableColor = Color::White();
    Handle<Image> _icon;
    Handle<Text> _name;
    Handle<Text> _quantity;
    Handle<Text> _price;
    Handle<Button> _buyButton;
    std::shared_ptr<IntVariable> _currentUpgradeIndex;
    std::shared_ptr<IntChannel> onUpgrade;

    const std::shared_ptr<Store::Data_StoreItem>& currentShowingItem() const { return _currentShowingItem; }

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    // The index value is not used: the owned items of the store's first section decide.
    void UpdateItem(int currentId);
    void UpdateButton();
    void BuyCurrentItem();
    // Empty, with a warning, when the chain or the current index is not known.
    std::optional<bool> HasNextUpgrade() const;
    void Show(const Store::Data_StoreItem& item);

    std::shared_ptr<Store::Data_StoreItem> _currentShowingItem;
};

}  // namespace Zorvikon::Glowpost
