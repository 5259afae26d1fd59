#include "app/sdl_module.h"

#include <dlfcn.h>

#include <system_error>

namespace Zorvikon::App {

std::unique_ptr<SdlModule> SdlModule::Load(std::string& error)
{
    std::error_code failed;
    // Only the module shipped beside this very executable is loaded, never one found on a
    // search path.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) {
        error = "cannot find the game's own folder (" + failed.message() + ")";
        return nullptr;
    }
    const std::filesystem::path file = executable.parent_path() / kSdlModuleFile;
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = dlerror();
        return nullptr;
    }
    auto runWindow = reinterpret_cast<RunWindowEntry>(dlsym(handle, kRunWindowEntryName));
    auto saveImage = reinterpret_cast<SaveOffscreenImageEntry>(dlsym(handle, kSaveOffscreenImageEntryName));
    if (!runWindow || !saveImage) {
        error = file.string() + " lacks the front-end's entry points";
        dlclose(handle);
        return nullptr;
    }
    return std::unique_ptr<SdlModule>(new SdlModule(runWindow, saveImage));
}

}  // namespace Zorvikon::App
