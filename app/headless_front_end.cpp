// A session without a window: same frames, scripted input, a summary at the end.
#include <csignal>

#include "app/front_ends.h"
#include "app/session.h"
#include "engine/platform/platform_services.h"
#include "engine/screen_capture.h"
#include "engine/ui/screen.h"

namespace Zorvikon::App {
namespace {
// A signal handler may safely write only a few kinds of variable; volatile sig_atomic_t is the one
// the standard provides for this.
volatile std::sig_atomic_t stopSignal = 0;
extern "C" void OnStopSignal(int) { stopSignal = 1; }
}  // namespace

void InstallStopSignals()
{
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

bool StopRequested() { return stopSignal != 0; }

glm::vec2 TapPosition(Engine& engine)
{
    const Screen& screen = Screen::Of(engine);
    return {screen.Width() * 0.5f, screen.Height() * 0.5f};
}

int RunHeadless(Session& session, const Options& options, std::ostream& out, const ScreenshotWriter& writeScreenshot)
{
    constexpr float kFrameSeconds = 1.0f / 60.0f;
    constexpr int kNetworkWaitMilliseconds = 20;
    const int frames = options.frames.value_or(600);
    if (options.size)
        Screen::Of(session.engine()).SetSize(static_cast<float>(options.size->width), static_cast<float>(options.size->height));
    // Pictures asked for by the session are drawn off-screen like the one asked for here.
    ScreenCapture& capture = ScreenCapture::Of(session.engine());
    capture.SetWriter(writeScreenshot);
    for (int frame = 0; frame < frames && !StopRequested(); ++frame) {
        session.ScriptFrame(frame, options);
        session.Tick(kFrameSeconds);
        session.AfterFrame();
        // Frames run far faster than real time: downloads (a promotion) get the time they need.
        PlatformServices::Of(session.engine()).WaitForPendingHttp(kNetworkWaitMilliseconds);
    }
    capture.SetWriter({});
    const bool ok = !options.screenshot || (writeScreenshot && writeScreenshot(*options.screenshot));
    out << session.Summary().dump() << std::endl;
    return ok ? 0 : 1;
}

}  // namespace Zorvikon::App
