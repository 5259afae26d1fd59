/*
 * Logs in place of a real network; the done callback runs inside Initialize, after the flag is
 * set, and may be empty.
 */
#include "engine/platform/social_network.h"

#include "engine/log.h"

namespace Zorvikon {

void DesktopSocialNetwork::Initialize(std::function<void()> done)
{
    initialized_ = true;
    Log::Info("Social network (desktop): initialised.");
    if (done) done();
}

void DesktopSocialNetwork::ActivateApp()
{
    Log::Info("Social network (desktop): a phone would report the app activation now.");
}

}  // namespace Zorvikon
