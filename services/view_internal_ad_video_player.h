// The makers' own promotions: a list of promoted games fetched from the promotion server
// (which list, remote configuration's "kelvar_ad" says), one of them picked at random, its
// video played, its title and subtitle shown and its buttons opening its store page. Players
// who own the no-ads product see nothing.
//
// Every enabling fetches the list again (with `_debug`, the list at `_debugUrl`, at once;
// otherwise KELVAR_URL + the remote value + ".json", once remote configuration has
// connected). KELVAR_URL is the server's address (the settings entry SERVER_SETTING_KEY)
// followed by "ads/"; without a server set nothing is fetched. A list that does not arrive
// or is no list is logged and the previous one kept; a list without promotions shows
// nothing. The queued fetch and a finished download do nothing once this component is
// switched off or destroyed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "services/game_urls.h"

namespace Zorvikon {

class Button;
class Text;
class VideoPlayer;

class View_InternalAdVideoPlayer : public Component {
public:
    static constexpr std::string_view REMOTE_KEY = "kelvar_ad";
    // Settings-store text entry with the promotion server's address.
    static constexpr std::string_view SERVER_SETTING_KEY = "promotion_server_url";
    static constexpr std::size_t MaxListBytes = std::size_t{256} << 10;

    Handle<VideoPlayer> _videoPlayer;
    std::vector<Handle<Button>> _adButtons;
    std::vector<Handle<Text>> _titleTexts;
    std::vector<Handle<Text>> _subTexts;
    std::string _json;  // a list in the wire format, for Save and Load
    GameUrls _gameUrls;
    // Taken from the settings when left empty.
    std::string KELVAR_URL;
    WiredEvent<> OnSuccess;                  // a promotion is about to show
    WiredEvent<const std::string&> OnClick;  // "kelvar_ad_" + the promoted title
    bool _debug = false;
    std::string _debugUrl;

    // The list in use into `_json`, and `_json` into the list in use.
    void Save();
    void Load();
    // The promotion on show; empty when none is.
    const GameUrl* ShownPromotion() const { return shown_ ? &shownPromotion_ : nullptr; }

protected:
    void OnEnabled() override;
    // A download under way is dropped with it.
    void OnDisabled() override { StopAllRoutines(); }

private:
    void FetchFromServer();
    Routine UpdateUrls(std::string url);
    void UpdateAd();

    bool shown_ = false;
    GameUrl shownPromotion_;
};

}  // namespace Zorvikon
