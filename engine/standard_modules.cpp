#include "engine/standard_modules.h"

#include "engine/engine.h"
#include "engine/input/key_input.h"
#include "engine/input/text_input.h"
#include "engine/input/touch_input.h"
#include "engine/platform/platform_services.h"
#include "engine/screen_capture.h"
#include "engine/tween/tween_runner.h"

namespace Zorvikon {

void AddStandardModules(Engine& engine)
{
    // Fingers first, so the keys and text of a frame follow its clicks.
    engine.AddModule<TouchInput>();
    engine.AddModule<KeyInput>();
    engine.AddModule<TextInput>();
    engine.AddModule<PlatformServices>();
    engine.AddModule<TweenRunner>();
    engine.AddModule<ScreenCapture>();
}

}  // namespace Zorvikon
