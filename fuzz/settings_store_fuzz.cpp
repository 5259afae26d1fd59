// The settings store opened on arbitrary bytes: it must never crash, and whatever it
// opens must take a write and read it back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/log.h"
#include "engine/settings_store.h"
#include "tests/support/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Removed when the fuzzer exits.
    static const Zorvikon::Testing::ScratchFolder folder("fuzz-settings");
    Zorvikon::LogCapture quiet;
    // Each input starts from an empty folder: no log, and no damaged file moved aside before.
    const std::filesystem::path run = folder / "run";
    std::filesystem::remove_all(run);
    std::filesystem::create_directories(run);
    const std::filesystem::path file = run / "settings.db";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    auto store = Zorvikon::SettingsStore::OpenFile(file);
    store->SetInt("fuzz", 7);
    store->Save();
    if (store->GetInt("fuzz") != 7) std::abort();
    store.reset();
    return 0;
}
