// A button that opens the game's store page (the Android page, on every platform).
#pragma once

#include "engine/component.h"

namespace Zorvikon::RemoteConfig {

class Behaviour_GameUrlButton : public Component {
public:
    void OpenGameUrl();

protected:
    void OnFirstFrame() override;
};

}  // namespace Zorvikon::RemoteConfig
