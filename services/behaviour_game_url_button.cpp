/*
 * Opens the address held in a Data_GameStoreUrl resource when the component's own button is
 * clicked. The resource is requested at each click, and a missing resource or an empty address
 * leads to a warning instead.
 */
#include "services/behaviour_game_url_button.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "services/button_click.h"
#include "services/data_game_store_url.h"

namespace Zorvikon::RemoteConfig {

void Behaviour_GameUrlButton::OnFirstFrame()
{
    AddClickToOwnButton(*this, {this, &Behaviour_GameUrlButton::OpenGameUrl});
}

void Behaviour_GameUrlButton::OpenGameUrl()
{
    auto urls = engine().resources().Load<Data_GameStoreUrl>(Data_GameStoreUrl::RESOURCE_PATH);
    if (!urls || urls->androidGameUrl.empty()) {
        Log::Warning("The game's store page is not set on resources; nothing is opened.");
        return;
    }
    engine().application().OpenURL(urls->androidGameUrl);
}

}  // namespace Zorvikon::RemoteConfig
