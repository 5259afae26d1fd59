// Fetching the promotion list and showing one of its promotions.
#include "services/view_internal_ad_video_player.h"

#include <cstdio>
#include <optional>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/http_client.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "services/zorvik_ads.h"
#include "services/zorvik_remote_config.h"

namespace Zorvikon {
namespace {

using RemoteConfig::ZorvikRemoteConfig;

// The remote value names a file: as one path segment, whatever characters it holds.
std::string AsPathSegment(const std::string& value)
{
    std::string segment;
    // Read as unsigned so that byte 0xC3 becomes %C3; a negative char would widen to FFFFFFC3. As
    // an example, "a/b c" gives "a%2Fb%20c".
    for (unsigned char c : value) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            segment += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            segment += escaped;
        }
    }
    return segment;
}

// An empty server stays empty, which FetchFromServer takes as none being set. A slash is added
// only where missing, so "host" and "host/" both give "host/ads/".
std::string PromotionsAddress(std::string server)
{
    if (server.empty()) return {};
    if (server.back() != '/') server += '/';
    return server + "ads/";
}

}  // namespace

// Each enabling requests the list again. Debug mode goes straight to _debugUrl without waiting for
// remote configuration.
void View_InternalAdVideoPlayer::OnEnabled()
{
    if (_debug) {
        StartRoutine(UpdateUrls(_debugUrl));
        return;
    }
    ZorvikRemoteConfig::DoOnRemoteConnected(Delegate<void()>::Owned(*this, [this] {
        // Queued while this was on; it may have been switched off since.
        if (IsActiveAndEnabled()) FetchFromServer();
    }));
}

void View_InternalAdVideoPlayer::FetchFromServer()
{
    // An address already present wins over the settings entry, and one built here is reused by
    // later fetches.
    if (KELVAR_URL.empty()) KELVAR_URL = PromotionsAddress(engine().settings().GetString(SERVER_SETTING_KEY));
    if (KELVAR_URL.empty()) {
        Log::Info("No promotion server is set (settings entry " + std::string(SERVER_SETTING_KEY) +
                  "); no promotions are fetched.");
        return;
    }
    const auto& remote = ZorvikRemoteConfig::GetRemoteValue();
    // The getter may hold no function, so it is tested before the call. A value of "summer" leads
    // to "ads/summer.json".
    const std::optional<std::string> list = remote ? remote(std::string(REMOTE_KEY)) : std::nullopt;
    StartRoutine(UpdateUrls(KELVAR_URL + AsPathSegment(list.value_or("")) + ".json"));
}

// Takes the address by value, because the routine outlives the caller's temporary string across
// the wait. Every failure returns before _gameUrls is assigned, so the old list and the promotion
// on display stay.
Routine View_InternalAdVideoPlayer::UpdateUrls(std::string url)
{
    std::shared_ptr<HttpRequest> request = PlatformServices::Of(engine()).Http().Get(url, MaxListBytes);
    co_await WaitFor(request);
    if (request->Failed()) {
        Log::Info(request->Response().error);
        co_return;
    }
    const std::string& body = request->Response().body;
    // A body of exactly MaxListBytes still passes; a larger one is refused before it is parsed.
    if (body.size() > MaxListBytes) {
        Log::Warning("The promotion list at " + url + " is larger than " + std::to_string(MaxListBytes) +
                     " bytes; the previous list is kept.");
        co_return;
    }
    std::string error;
    std::optional<GameUrls> list = GameUrls::Parse(body, error);
    if (!list) {
        Log::Warning("The promotion list at " + url + " is not one: " + error + "; the previous list is kept.");
        co_return;
    }
    _gameUrls = std::move(*list);
    UpdateAd();
}

// Picks one promotion at random and puts it into the player, the texts and the buttons. With
// no-ads owned or an empty list it returns before OnSuccess and leaves the display as it was.
void View_InternalAdVideoPlayer::UpdateAd()
{
    if (Ads::ZorvikAds::hasNoAd()) return;
    if (_gameUrls.urls.empty()) {
        Log::Info("The promotion list holds no promotions; none is shown.");
        return;
    }
    OnSuccess.Invoke();
    const int count = static_cast<int>(_gameUrls.urls.size());
    // A copy, since a later fetch or Load replaces _gameUrls while this promotion is still in use.
    const GameUrl promotion = _gameUrls.urls[static_cast<std::size_t>(engine().random().Range(0, count))];
    shownPromotion_ = promotion;
    shown_ = true;
    if (VideoPlayer* player = _videoPlayer.Get()) {
        player->url = promotion.ad_url;
        player->Play();
    }
    for (const Handle<Text>& title : _titleTexts)
        if (Text* text = title.Get()) text->text = promotion.title;
    for (const Handle<Text>& sub : _subTexts)
        if (Text* text = sub.Get()) text->text = promotion.sub;
    for (const Handle<Button>& handle : _adButtons) {
        Button* button = handle.Get();
        if (!button) continue;
        // Without this, each refresh would add a handler and one click would also open the pages
        // of earlier promotions.
        button->onClick.Clear();
        // The promotion is captured by value, so a click opens the page of the one these buttons
        // were set up for.
        button->onClick.AddListener(Delegate<void()>::Owned(*this, [this, promotion] {
            OnClick.Invoke("kelvar_ad_" + promotion.title);
            engine().application().OpenURL(promotion.android_url);
        }));
    }
}

void View_InternalAdVideoPlayer::Save() { _json = _gameUrls.ToJson(); }

// Text that does not parse leaves the current list in place. The display is not refreshed here;
// that takes a call to UpdateAd.
void View_InternalAdVideoPlayer::Load()
{
    std::string error;
    if (std::optional<GameUrls> list = GameUrls::Parse(_json, error))
        _gameUrls = std::move(*list);
    else
        Log::Warning("\"" + Name() + "\" holds no promotion list: " + error + ".");
}

}  // namespace Zorvikon
