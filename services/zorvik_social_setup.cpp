/*
 * Starts the social network SDK, or only activates the app when it is already running.
 */
#include "services/zorvik_social_setup.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/social_network.h"

namespace Zorvikon {

namespace {
SocialNetwork& Social() { return PlatformServices::Of(Engine::Current()).Social(); }
}  // namespace

void ZorvikSocialSetup::Initialize()
{
    if (Social().IsInitialized())
        Social().ActivateApp();
    else
        Social().Initialize(&ZorvikSocialSetup::InitCallback);
}

void ZorvikSocialSetup::InitCallback()
{
    // Checked again because the callback also arrives after a failed start; the failure is logged
    // and not retried here.
    if (Social().IsInitialized())
        Social().ActivateApp();
    else
        Log::Info("Failed to Initialize the social network SDK");
}

}  // namespace Zorvikon
