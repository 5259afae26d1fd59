// Pictures of the screen written to files, for screenshot buttons and tools: a module
// (engine/engine_module.h) of the Draw phase.
//
// A request made during a frame is carried out at that frame's Draw point, once the frame's
// picture is complete; one made while drawing waits for the next frame's. The front-end
// plugs in the writer that turns what is on screen into a PNG file: the window reads back
// what it drew, the headless front-end draws off-screen. Every request is answered once,
// through its callback, at the Draw point: saved, or not saved with an error line (no
// writer in this run, or the writer failed). Nothing is answered as saved that was not.
//
//   ScreenCapture::Of(engine).Request(folder / "shot.png",
//       ScreenCapture::Done::Owned(*this, [](const std::filesystem::path& file, bool saved) { ... }));
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/delegate.h"
#include "engine/engine_module.h"

namespace Zorvikon {

class Engine;

class ScreenCapture : public EngineModule {
public:
    // Writes the screen as it is now to the file; false (with its own error line) on failure.
    using Writer = std::function<bool(const std::filesystem::path& file)>;
    using Done = Delegate<void(const std::filesystem::path& file, bool saved)>;

    static ScreenCapture& Of(Engine& engine);
    explicit ScreenCapture(Engine& engine);

    void Request(std::filesystem::path file, Done done = {});
    std::size_t PendingCount() const { return pending_.size(); }

    // For front-ends; an empty writer unplugs it.
    void SetWriter(Writer writer) { writer_ = std::move(writer); }
    bool HasWriter() const { return static_cast<bool>(writer_); }

private:
    struct Pending {
        std::filesystem::path file;
        Done done;
    };
    void CarryOut();

    Writer writer_;
    std::vector<Pending> pending_;
};

}  // namespace Zorvikon
