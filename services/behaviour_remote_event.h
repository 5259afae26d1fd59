// Fires a wired list once remote configuration arrived and a key holds the required value.
#pragma once

#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"

namespace Zorvikon::RemoteConfig {

class Behaviour_RemoteEvent : public Component {
public:
    bool _checkOnStart = true;
    std::string _remoteKey;
    std::string _remoteDefaultValue;
    std::string _requiredRemoteValue;
    WiredEvent<> _onValueMatch;

    void CheckEvent();
    void CallEvent() { _onValueMatch.Invoke(); }

protected:
    void OnFirstFrame() override;
};

}  // namespace Zorvikon::RemoteConfig
