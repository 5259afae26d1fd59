// Forwards every change of the coins to a channel, for listeners that do not know the game
// manager.
#pragma once

#include <memory>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/single_instance.h"

namespace Zorvikon {
class GameManager;
}

namespace Zorvikon::Glowpost {

class Manager_GLP_Currencies : public Component {
public:
    // The first live instance of its engine; a later duplicate removes itself.
    static inline SingleInstance<Manager_GLP_Currencies> instance;

    // Authored in the scene: raised with 0 on every change of the coins, either way.
    std::shared_ptr<FloatChannel> OnAddMoney;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void RaiseMoneyAtoms();
};

}  // namespace Zorvikon::Glowpost
