// The upgrade card once the chain is complete: the offer goes (the upgrade button hides
// itself), and this shows the last upgrade with its likes per selfie and a "MAX" chip.
#pragma once

#include "engine/handle.h"
#include "game/upgrade_index_view.h"

namespace Zorvikon {
class Image;
class Object;
class Text;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

class View_GLP_UpgradeMax : public UpgradeIndexView {
public:
    // Authored in the scene.
    Handle<Object> _maxed;  // shown only at the end of the chain
    Handle<Image> _icon;
    Handle<Text> _name;
    Handle<Text> _quantity;

protected:
    void ShowUpgrade(int currentIndex) override;
};

}  // namespace Zorvikon::Glowpost
