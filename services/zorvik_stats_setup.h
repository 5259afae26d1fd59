// Connects the analytics service to the analytics facade's lists at start, points remote
// configuration at the service's values and polls, once a second, until they arrived.
#pragma once

namespace Zorvikon {

class Engine;
void RegisterServiceStartHooks(Engine& engine);

class ZorvikStatsSetup {
public:
    static void ApplyRemoteConfig();
    static void SyncRemoteStatus();

private:
    friend void RegisterServiceStartHooks(Engine& engine);
    static void Initialize();
};

}  // namespace Zorvikon
