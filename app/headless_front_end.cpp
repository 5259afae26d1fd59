// The game without a window: same frames, same taps, a summary at the end.
#include <csignal>

#include "app/front_ends.h"
#include "app/game_session.h"
#include "engine/input/touch_input.h"
#include "engine/screen_capture.h"
#include "engine/ui/screen.h"

namespace Zorvikon::App {
namespace {
volatile std::sig_atomic_t stopSignal = 0;
extern "C" void OnStopSignal(int) { stopSignal = 1; }
}  // namespace

void InstallStopSignals()
{
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

bool StopRequested() { return stopSignal != 0; }

glm::vec2 TapPosition() { return {Screen::Width() * 0.5f, Screen::Height() * 0.5f}; }

int RunHeadless(GameSession& session, const Options& options, std::ostream& out, const ScreenshotWriter& writeScreenshot)
{
    constexpr float kFrameSeconds = 1.0f / 60.0f;
    const int frames = options.frames.value_or(600);
    if (options.size) Screen::SetSize(static_cast<float>(options.size->width), static_cast<float>(options.size->height));
    // Pictures asked for by the game are drawn off-screen like the one asked for here.
    ScreenCapture& capture = ScreenCapture::Of(session.engine());
    capture.SetWriter(writeScreenshot);
    for (int frame = 0; frame < frames && !StopRequested(); ++frame) {
        if (options.tapEvery > 0 && frame % options.tapEvery == 0) {
            TouchInput::InjectDown(0, TapPosition());
            TouchInput::InjectUp(0, TapPosition());
        }
        session.Tick(kFrameSeconds);
    }
    capture.SetWriter({});
    const bool ok = !options.screenshot || (writeScreenshot && writeScreenshot(*options.screenshot));
    out << session.Summary().dump() << std::endl;
    return ok ? 0 : 1;
}

}  // namespace Zorvikon::App
