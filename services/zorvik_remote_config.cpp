/*
 * Holds the connection flag, the lookup function and the queue of waiting work, all in one state
 * object. Until SetConnected is called, lookups give their defaults and actions are queued.
 */
#include "services/zorvik_remote_config.h"

#include "engine/engine.h"

namespace Zorvikon::RemoteConfig {

ZorvikRemoteConfigState& ZorvikRemoteConfig::State() { return Engine::Current().RunState<ZorvikRemoteConfigState>(); }

void ZorvikRemoteConfig::SetConnected()
{
    ZorvikRemoteConfigState& state = State();
    // Set before the queue runs, so a queued action that reads a value or calls
    // DoOnRemoteConnected already finds the connection and is not queued again.
    state.isRemoteConnected = true;
    if (!state.DoOnRemoteCache.IsEmpty()) state.DoOnRemoteCache.Invoke();
}

void ZorvikRemoteConfig::DoOnRemoteConnected(CallbackList<>::Callback action)
{
    ZorvikRemoteConfigState& state = State();
    if (!state.isRemoteConnected)
        state.DoOnRemoteCache.Add(std::move(action));
    else if (action.IsSet())
        action();
}

std::string ZorvikRemoteConfig::GetValue(const std::string& key, const std::string& defaultValue)
{
    ZorvikRemoteConfigState& state = State();
    // Calling an empty std::function would throw, so a missing source is ruled out before the
    // lookup.
    if (!state.isRemoteConnected || !state.GetRemoteValue) return defaultValue;
    std::optional<std::string> value = state.GetRemoteValue(key);
    if (!value || value->empty()) return defaultValue;
    return *value;
}

bool ZorvikRemoteConfig::isRemoteConnected() { return State().isRemoteConnected; }
std::function<std::optional<std::string>(const std::string& key)>& ZorvikRemoteConfig::GetRemoteValue()
{
    return State().GetRemoteValue;
}
CallbackList<>& ZorvikRemoteConfig::DoOnRemoteCache() { return State().DoOnRemoteCache; }

}  // namespace Zorvikon::RemoteConfig
