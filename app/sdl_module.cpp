/*
 * Finds the window front-end beside the executable, loads it at run time and wraps its two entry
 * points in an object.
 */
#include "app/sdl_module.h"

#include <dlfcn.h>

#include "app/module_file.h"

namespace Zorvikon::App {

std::unique_ptr<SdlModule> SdlModule::Load(std::string& error)
{
    const std::filesystem::path folder = ExecutableFolder(error);
    if (folder.empty()) return nullptr;
    const std::filesystem::path file = folder / kSdlModuleFile;
    void* handle = LoadModule(file, error);
    if (!handle) return nullptr;
    auto runWindow = reinterpret_cast<RunWindowEntry>(ModuleEntry(handle, kRunWindowEntryName));
    auto saveImage = reinterpret_cast<SaveOffscreenImageEntry>(ModuleEntry(handle, kSaveOffscreenImageEntryName));
    // Both entries are required; with one missing, the library is closed again and the error names
    // the file.
    if (!runWindow || !saveImage) {
        error = file.string() + " lacks the front-end's entry points";
        dlclose(handle);
        return nullptr;
    }
    // The handle is not closed on success, as the entry pointers lead into the loaded library.
    return std::unique_ptr<SdlModule>(new SdlModule(runWindow, saveImage));
}

}  // namespace Zorvikon::App
