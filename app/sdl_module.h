// The window, the drawing and the sound need SDL and its many libraries; they live in a
// module that is loaded only when a run asks for a window or a picture, so headless runs
// start fast and small. Once loaded it stays until the process ends: the libraries it
// brings keep what they allocated when they started (an OpenMP runtime among them), which
// unloading them would strand as leaks.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/sdl_module_entry.h"

namespace Zorvikon::App {

class SdlModule {
public:
    // The module beside the executable; empty, with the reason in `error`, when it cannot load.
    static std::unique_ptr<SdlModule> Load(std::string& error);
    SdlModule(const SdlModule&) = delete;
    SdlModule& operator=(const SdlModule&) = delete;

    int RunWindow(Session& session, const Options& options, const ArtPaths& art) const
    {
        return runWindow_(session, options, art);
    }
    bool SaveOffscreenImage(Session& session, const ArtPaths& art, const std::filesystem::path& file) const
    {
        return saveOffscreenImage_(session, art, file);
    }

private:
    SdlModule(RunWindowEntry runWindow, SaveOffscreenImageEntry saveOffscreenImage)
        : runWindow_(runWindow), saveOffscreenImage_(saveOffscreenImage) {}

    RunWindowEntry runWindow_;
    SaveOffscreenImageEntry saveOffscreenImage_;
};

}  // namespace Zorvikon::App
