/*
 * Wraps the dynamic loader and finds the executable's folder, reporting failures as text.
 */
#include "app/module_file.h"

#include <dlfcn.h>

#include <system_error>

namespace Zorvikon::App {

// The /proc/self/exe link names the running file whatever the working directory or the way it was
// started.
std::filesystem::path ExecutableFolder(std::string& error)
{
    std::error_code failed;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) {
        error = "cannot find the game's own folder (" + failed.message() + ")";
        return {};
    }
    return executable.parent_path();
}

void* LoadModule(const std::filesystem::path& file, std::string& error)
{
    // RTLD_NOW makes unresolved functions fail here instead of at their first call; RTLD_LOCAL
    // keeps the module's symbols from serving modules loaded later.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) error = dlerror();
    return handle;
}

void* ModuleEntry(void* module, const char* name) { return dlsym(module, name); }

}  // namespace Zorvikon::App
