// Loading a module the program ships: only from the folder asked for (beside the very
// executable, by default), never from a search path. A loaded module stays until the
// process ends: the libraries it brings keep what they allocated when they started.
#pragma once

#include <filesystem>
#include <string>

namespace Zorvikon::App {

// The module's handle; nullptr, with the reason in `error`, when it cannot load.
void* LoadModule(const std::filesystem::path& file, std::string& error);
// The folder of the running executable; empty, with the reason in `error`, when unknown.
std::filesystem::path ExecutableFolder(std::string& error);
// The address of an entry point of a loaded module; nullptr when it has none.
void* ModuleEntry(void* module, const char* name);

}  // namespace Zorvikon::App
