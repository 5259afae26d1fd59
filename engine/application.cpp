/*
 * Takes the development-build flag from a compile-time setting and passes URLs to the installed
 * opener, or else to the log.
 */
#include "engine/application.h"

#include "engine/log.h"

namespace Zorvikon {

Application::Application() : isDevelopmentBuild_(ZORVIKON_DEVELOPMENT_BUILD != 0) {}

void Application::OpenURL(const std::string& url) const
{
    if (opener_) {
        opener_(url);
        return;
    }
    Log::Info("Would open the URL " + url + " (no opener on this front-end).");
}

}  // namespace Zorvikon
