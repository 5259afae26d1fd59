// Beside the next upgrade's likes per selfie, what the current upgrade gives, so the card
// reads "1 → 2": the text shows the current upgrade's likes and an arrow.
#pragma once

#include "engine/handle.h"
#include "game/upgrade_index_view.h"

namespace Zorvikon {
class Text;
}

namespace Zorvikon::Glowpost {

class View_GLP_UpgradeGain : public UpgradeIndexView {
protected:
    void OnCreated() override;
    // The chain decides, not the likes manager, which learns of a bought upgrade only
    // after the chain has stepped.
    void ShowUpgrade(int currentIndex) override;

private:
    Handle<Text> _text;
};

}  // namespace Zorvikon::Glowpost
