// Initialises the social network at start and reports the app activation to it.
#pragma once

namespace Zorvikon {

class Engine;
void RegisterServiceStartHooks(Engine& engine);

class ZorvikSocialSetup {
public:
    static void InitCallback();

private:
    friend void RegisterServiceStartHooks(Engine& engine);
    static void Initialize();
};

}  // namespace Zorvikon
