// Remote configuration: answers key lookups once the remote values arrived, and queues work
// until then.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/callback_list.h"

namespace Zorvikon::RemoteConfig {

struct ZorvikRemoteConfigState {
    bool isRemoteConnected = false;
    // Empty result: the key has no remote value.
    std::function<std::optional<std::string>(const std::string& key)> GetRemoteValue;
    CallbackList<> DoOnRemoteCache;
};

class ZorvikRemoteConfig {
public:
    // Runs the queued work again on every call; the queue is kept.
    static void SetConnected();
    // Runs the action now when connected, else queues it.
    static void DoOnRemoteConnected(CallbackList<>::Callback action);
    // The default before the connection, without a remote source, or for an empty value.
    static std::string GetValue(const std::string& key, const std::string& defaultValue);

    static bool isRemoteConnected();
    static std::function<std::optional<std::string>(const std::string& key)>& GetRemoteValue();
    static CallbackList<>& DoOnRemoteCache();

private:
    static ZorvikRemoteConfigState& State();
};

}  // namespace Zorvikon::RemoteConfig
