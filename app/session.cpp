#include "app/session.h"

#include "app/front_ends.h"
#include "app/options.h"
#include "engine/input/touch_input.h"

namespace Zorvikon::App {

void Session::ScriptFrame(int frame, const Options& options)
{
    if (options.tapEvery <= 0 || frame % options.tapEvery != 0) return;
    TouchInput::InjectDown(0, TapPosition());
    TouchInput::InjectUp(0, TapPosition());
}

}  // namespace Zorvikon::App
