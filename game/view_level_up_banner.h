// Tells the player of each level-up: a banner with the new level, the followers it brought
// and the coins the level's likes paid, queued on the screen's panel host.
#pragma once

#include <memory>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon::Glowpost {

class Behaviour_GLP_PanelHost;
class Manager_GLP_Followers;

class View_GLP_LevelUpBanner : public Component {
public:
    // Authored in the scene.
    std::shared_ptr<VoidChannel> OnConversionEnd;  // raised while the paid likes are still counted
    Handle<Manager_GLP_Followers> _followers;
    Handle<Behaviour_GLP_PanelHost> _host;
    float _seconds = 1.8f;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Announce();
};

}  // namespace Zorvikon::Glowpost
