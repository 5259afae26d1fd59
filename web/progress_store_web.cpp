// The progress store of the browser build: the settings file's place (see
// web_settings_store.cpp), without backups; the browser keeps no folder to put them in.
#include "app/progress_store.h"

namespace Zorvikon::App {

std::unique_ptr<SettingsStore> OpenProgressStore(const std::filesystem::path& dataDir, std::shared_ptr<const Clock>,
                                             Backups)
{
    return SettingsStore::OpenFile(ProgressStoreFile(dataDir));
}

}  // namespace Zorvikon::App
