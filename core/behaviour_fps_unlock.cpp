// Setting the application's frame pacing.
#include "core/behaviour_fps_unlock.h"

#include "engine/engine.h"

namespace Zorvikon {

void Behaviour_FPSUnlock::OnFirstFrame()
{
    Application& application = engine().application();
    application.SetVSyncCount(0);
    application.SetTargetFrameRate(_auto ? application.DisplayRefreshRate() : _maxFps);
}

}  // namespace Zorvikon
