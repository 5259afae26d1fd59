// The settings file of the browser build: the page's local storage under the file's name,
// or the file itself where there is no browser (the headless game under Node).
#include "engine/settings_store.h"
#include "web/browser_text_place.h"
#include "web/web_settings_backend.h"

namespace Zorvikon {

std::unique_ptr<SettingsStore> SettingsStore::OpenFile(const std::filesystem::path& file)
{
    std::unique_ptr<Web::TextPlace> place =
        Web::HasBrowserStorage() ? Web::BrowserTextPlace(file.string()) : Web::FileTextPlace(file);
    return std::make_unique<SettingsStore>(std::make_unique<Web::WebSettingsBackend>(std::move(place)));
}

}  // namespace Zorvikon
