// The game scene's own first-frame wiring, which needs the runtime store items: the use of
// the next upgrade of the chain steps the upgrade order, and the idle timer starts.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon::Glowpost {

class Behaviour_GLP_IdleLike;
class Manager_GLP_UpgradeOrder;

class GlowpostSceneLinks : public Component {
public:
    // Authored in the scene.
    Handle<Manager_GLP_UpgradeOrder> upgradeOrder;
    Handle<Behaviour_GLP_IdleLike> idleLike;

protected:
    void OnFirstFrame() override;

private:
    void LinkUpgradeUses();
    void StepIfNext(int usedIndex);
};

}  // namespace Zorvikon::Glowpost
