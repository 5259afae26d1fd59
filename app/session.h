// What a front-end runs: one engine, driven frame by frame, and what the front-ends need to
// know of the program inside it. The game and the demos each make their own session.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/color.h"
#include "engine/engine.h"

namespace Zorvikon {
class AudioDevice;
class HapticDevice;
struct RenderList;
}

namespace Zorvikon::App {

struct Options;

struct SessionConfig {
    std::filesystem::path dataDir;
    std::filesystem::path resourcesDir;
    std::optional<std::uint64_t> seed;
    bool reset = false;  // start from fresh progress
    std::shared_ptr<Clock> clock;  // default: the system clock
};

// An engine over the settings file in the data folder (emptied first for a reset), with the
// session's seed, clock and resources.
std::unique_ptr<Engine> MakeSessionEngine(const SessionConfig& config);

class Session {
public:
    virtual ~Session() = default;

    virtual Engine& engine() = 0;
    void Tick(float seconds) { engine().Tick(seconds); }

    // The window's title, and what lies behind everything drawn.
    virtual std::string Title() const = 0;
    virtual Color Background() const = 0;
    // The state as one JSON object: the last line of a headless run.
    virtual nlohmann::json Summary() const = 0;

    // Headless: the input of a frame, injected before it runs. By default a tap at the
    // screen's centre every `tapEvery` frames.
    virtual void ScriptFrame(int frame, const Options& options);
    // Headless: called after each frame has run.
    virtual void AfterFrame() {}
    // Window: whether something is under way, so the loop should not idle.
    virtual bool Busy() const { return false; }
    // Window: whether a video plays, which keeps the full frame rate whoever watches.
    bool ShowsVideo();
    // Window: where the session's sounds are heard and its haptics felt, from its next frame
    // on (nullptr puts back the silent devices it started with).
    void UseDevices(std::shared_ptr<AudioDevice> audio, std::shared_ptr<HapticDevice> haptics);

    // For sessions that show a 3D world: what the world view built at the last Draw point,
    // drawn under the UI (nullptr: no world).
    virtual const RenderList* WorldFrame() const { return nullptr; }
};

}  // namespace Zorvikon::App
