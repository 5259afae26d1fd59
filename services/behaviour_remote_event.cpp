/*
 * Hands CheckEvent to the remote-config facade to run once connected, then compares one key's text
 * with the required value exactly, so case and blanks count; CallEvent skips that comparison.
 */
#include "services/behaviour_remote_event.h"

#include "engine/log.h"
#include "services/zorvik_remote_config.h"

namespace Zorvikon::RemoteConfig {

void Behaviour_RemoteEvent::OnFirstFrame()
{
    if (_checkOnStart) ZorvikRemoteConfig::DoOnRemoteConnected({this, &Behaviour_RemoteEvent::CheckEvent});
}

void Behaviour_RemoteEvent::CheckEvent()
{
    const std::string value = ZorvikRemoteConfig::GetValue(_remoteKey, _remoteDefaultValue);
    if (value == _requiredRemoteValue) _onValueMatch.Invoke();
    Log::Info("Remote value of `" + _remoteKey + "` is `" + value + "`.");
}

}  // namespace Zorvikon::RemoteConfig
