// The settings store opened on arbitrary bytes: it must never crash, and whatever it
// opens must take a write and read it back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "engine/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zorvikon-fuzz-settings-" + std::to_string(::getpid()));
    Zorvikon::LogCapture quiet;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "settings.db";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    auto store = Zorvikon::SettingsStore::OpenFile(file);
    store->SetInt("fuzz", 7);
    store->Save();
    if (store->GetInt("fuzz") != 7) std::abort();
    store.reset();
    return 0;
}
