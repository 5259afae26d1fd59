// Screenshot requests, answered at the Draw point.
#include "engine/screen_capture.h"

#include <utility>

#include "engine/engine.h"
#include "engine/log.h"

namespace Zorvikon {

ScreenCapture& ScreenCapture::Of(Engine& engine) { return engine.Module<ScreenCapture>(); }

ScreenCapture::ScreenCapture(Engine& engine)
{
    engine.AddPhaseHandler(FramePhase::Draw, [this] { CarryOut(); });
}

void ScreenCapture::Request(std::filesystem::path file, Done done)
{
    pending_.push_back({std::move(file), std::move(done)});
}

void ScreenCapture::CarryOut()
{
    // Requests made by the callbacks below belong to the next frame.
    std::vector<Pending> requests = std::exchange(pending_, {});
    for (Pending& request : requests) {
        bool saved = false;
        if (!writer_)
            Log::Error("The screenshot " + request.file.string() + " was not taken: nothing draws the screen in this run.");
        else if (!(saved = writer_(request.file)))
            Log::Error("The screenshot " + request.file.string() + " was not saved.");
        request.done(request.file, saved);
    }
}

}  // namespace Zorvikon
