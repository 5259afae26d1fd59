// The makers' promotions: which list is fetched and when, what a list shows, what a click
// does, what is kept when the answer is no list, and a served video's first frame.
#include "services/view_internal_ad_video_player.h"

#include <set>

#include "engine/platform/curl_http_client.h"
#include "engine/ui/button.h"
#include "engine/ui/pixel_image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/video/ffmpeg/ffmpeg_video_decoder.h"
#include "engine/video/recording_video_decoder.h"
#include "engine/video/video_playback.h"
#include "engine/video/video_player.h"
#include "services/zorvik_ads.h"
#include "services/zorvik_remote_config.h"
#include "tests/services/loopback_server.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/platform_doubles.h"
#include "tests/support/test_video.h"

namespace Zorvikon::Testing {
namespace {

using RemoteConfig::ZorvikRemoteConfig;

// The two store addresses differ so that the click test can tell which one was opened.
constexpr const char* kOneGame = R"({"urls":[{"title":"Jelly Run","sub":"Bounce through the jelly",
    "android_url":"https://play.example/jelly","ios_url":"https://apps.example/jelly","ad_url":"https://cdn.example/jelly.mkv"}]})";

// A promotion card built in code: the video, a title, a subtitle and one button.
struct PromotionCard {
    // Plain pointers to components that belong to the engine's objects. They hold only as long as
    // those objects do, so they must not be used after the object is destroyed.
    View_InternalAdVideoPlayer* view = nullptr;
    VideoPlayer* player = nullptr;
    Text* title = nullptr;
    Text* sub = nullptr;
    Button* button = nullptr;
};

PromotionCard BuildCard(Engine& engine, bool debug = false, const std::string& debugUrl = {})
{
    // The scope stays open to the end of the function, so the fields set after AddComponent are in
    // place before the view acts on them. A debug card has already sent its request when this
    // function returns.
    Engine::BuildScope build(engine);
    Object& root = engine.CreateObject("Promotion");
    PromotionCard card;
    card.player = &root.AddComponent<VideoPlayer>();
    card.player->targetImage = root.AddComponent<RawImage>();
    card.title = &engine.CreateObject("Title", &root).AddComponent<Text>();
    // A text no list contains, so a test can tell an untouched card from a filled one.
    card.title->text = "authored title";
    card.sub = &engine.CreateObject("Sub", &root).AddComponent<Text>();
    card.button = &engine.CreateObject("Get", &root).AddComponent<Button>();
    card.view = &root.AddComponent<View_InternalAdVideoPlayer>();
    card.view->_videoPlayer = *card.player;
    card.view->_titleTexts = {*card.title};
    card.view->_subTexts = {*card.sub};
    card.view->_adButtons = {*card.button};
    card.view->_debug = debug;
    card.view->_debugUrl = debugUrl;
    return card;
}

class PromotionTest : public EngineTest {
protected:
    PromotionTest()
    {
        // The members declared further down are initialised before this body runs, so the decoder
        // and the doubles exist already.
        VideoPlayback::Register(engine(), decoder);
        engine().settings().SetString(View_InternalAdVideoPlayer::SERVER_SETTING_KEY, "https://promo.example");
        // The value is read at the time of the call, so a test can change "remote" between two
        // cards. Any other key, or no value, gives nothing.
        ZorvikRemoteConfig::GetRemoteValue() = [this](const std::string& key) -> std::optional<std::string> {
            if (key != "kelvar_ad" || !remote) return std::nullopt;
            return remote;
        };
    }

    PromotionCard Card(bool debug = false, const std::string& debugUrl = {})
    {
        PromotionCard card = BuildCard(engine(), debug, debugUrl);
        // The success, the click, the authored button listener and the opened address all write
        // into one vector, so tests can check their order as well as which of them happened. The
        // listeners may be added after the card's request went out, because the doubled client
        // answers only when told to.
        card.view->OnSuccess.AddAuthored([this] { heard.push_back("success"); });
        card.view->OnClick.AddAuthored([this](const std::string& id) { heard.push_back("click " + id); });
        card.button->onClick.AddAuthored([this] { heard.push_back("authored listener"); });
        engine().application().SetUrlOpener([this](const std::string& url) { heard.push_back("open " + url); });
        return card;
    }
    // Answers the open requests and lets the routines waiting on them go on.
    void Answer(const std::string& body, long status = 200, const std::string& error = {})
    {
        // Every request open at this moment gets the same answer. A list and its video therefore
        // take two calls: the first answer makes the view ask for the video, and the second call
        // answers that.
        doubles.http->FinishAll({status, body, error});
        Frames(1);
    }
    std::string LastUrl() const { return doubles.http->requests.empty() ? "" : doubles.http->requests.back()->Url(); }

    PlatformDoubles doubles{engine()};
    std::shared_ptr<RecordingVideoDecoder> decoder = std::make_shared<RecordingVideoDecoder>();
    std::optional<std::string> remote = "spring";
    std::vector<std::string> heard;
};

TEST_F(PromotionTest, TheListNamedByRemoteConfigIsFetchedOnceItConnects)
{
    Card();
    Frames(1);
    // The card is shown but remote config has not connected, so the name of the list is not known
    // yet and nothing may be requested.
    EXPECT_TRUE(doubles.http->requests.empty());
    ZorvikRemoteConfig::SetConnected();
    ASSERT_EQ(doubles.http->requests.size(), 1u);
    EXPECT_EQ(LastUrl(), "https://promo.example/ads/spring.json");

    // Connected already: a card shown later fetches at once.
    struct Case {
        std::optional<std::string> value;
        const char* url;
    };
    // Without a value the name is empty and the address ends in "/ads/.json". In the second case
    // the space, the slashes and the question mark are percent-encoded, so "a b/../c?x" stays one
    // path segment and can neither leave the "ads" folder nor begin a query.
    for (const Case& test : {Case{std::nullopt, "https://promo.example/ads/.json"},
                             Case{"a b/../c?x", "https://promo.example/ads/a%20b%2F..%2Fc%3Fx.json"}}) {
        remote = test.value;
        Card();
        EXPECT_EQ(LastUrl(), test.url);
    }
}

TEST_F(PromotionTest, ADebugListIsFetchedAtOnceAndWithoutAServerNothingIs)
{
    // Remote config has not connected at this point. A debug card does not wait for it and uses
    // its address as given, without the server setting.
    Card(true, "http://127.0.0.1:9/test.json");
    EXPECT_EQ(LastUrl(), "http://127.0.0.1:9/test.json");

    // The debug card is still there, so the empty request list below also shows that connecting
    // does not make it fetch a second time.
    doubles.http->requests.clear();
    engine().settings().DeleteKey(View_InternalAdVideoPlayer::SERVER_SETTING_KEY);
    Card();
    ZorvikRemoteConfig::SetConnected();
    EXPECT_TRUE(doubles.http->requests.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "No promotion server is set (settings entry promotion_server_url); no promotions are "
                             "fetched."));
}

TEST_F(PromotionTest, AListShowsItsPromotionAndPlaysItsVideo)
{
    PromotionCard card = Card();
    ZorvikRemoteConfig::SetConnected();
    Answer(kOneGame);
    // Success is reported as soon as the list is read and a promotion is shown, before its video
    // has arrived.
    EXPECT_EQ(heard, std::vector<std::string>{"success"});
    EXPECT_EQ(card.title->text, "Jelly Run");
    EXPECT_EQ(card.sub->text, "Bounce through the jelly");
    EXPECT_EQ(LastUrl(), "https://cdn.example/jelly.mkv");  // the video, through the same client
    Answer("video bytes");
    ASSERT_EQ(decoder->opened.size(), 1u);
    EXPECT_TRUE(card.player->isPlaying());
    // The frame run inside Answer is enough to open the video and show its first picture.
    EXPECT_EQ(card.player->FramesShown(), 1u);
    ASSERT_NE(card.view->ShownPromotion(), nullptr);
    EXPECT_EQ(card.view->ShownPromotion()->android_url, "https://play.example/jelly");
}

TEST_F(PromotionTest, AClickReportsTheTitleThenOpensTheStorePageInPlaceOfWhatWasWired)
{
    PromotionCard card = Card();
    ZorvikRemoteConfig::SetConnected();
    Answer(kOneGame);
    engine().application().SetPlatform(RuntimePlatform::IPhone);  // the Android page all the same
    heard.clear();
    card.button->onClick.Invoke();
    // The listener wired in Card() is missing from the result: the view puts its own in place of
    // what the button had. The report comes before the address is opened.
    EXPECT_EQ(heard, (std::vector<std::string>{"click kelvar_ad_Jelly Run", "open https://play.example/jelly"}));

    // Shown again: still one listener on the button.
    card.view->SetEnabled(false);
    card.view->SetEnabled(true);
    ZorvikRemoteConfig::SetConnected();
    Answer(kOneGame);
    // A view that merely added its listener on each showing would have two here, and one click
    // would report and open twice.
    EXPECT_EQ(card.button->onClick.ListenerCount(), 1u);
}

TEST_F(PromotionTest, PlayersWithoutAdsGetTheListFetchedButSeeNothing)
{
    // Set before the card is built, so the view knows it from its first request on. The list is
    // still downloaded, but no text, event or video follows from it.
    Ads::ZorvikAds::noAds() = true;
    PromotionCard card = Card();
    ZorvikRemoteConfig::SetConnected();
    ASSERT_EQ(doubles.http->requests.size(), 1u);
    Answer(kOneGame);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(card.title->text, "authored title");
    EXPECT_EQ(doubles.http->requests.size(), 1u);  // no video asked for
    EXPECT_EQ(card.view->ShownPromotion(), nullptr);
}

TEST_F(PromotionTest, WhatIsNoListOrAnEmptyListShowsNothingAndBadAnswersKeepTheList)
{
    PromotionCard card = Card();
    ZorvikRemoteConfig::SetConnected();
    Answer(kOneGame);
    ASSERT_EQ(heard.size(), 1u);
    struct Case {
        const char* body;
        long status;
        const char* error;
        std::size_t listAfter;
    };
    // In the last column, 1 means that the earlier list was kept and 0 that an empty one took its
    // place. The two empty lists come last on purpose: they clear the list, and a bad answer after
    // them would find nothing left to keep.
    for (const Case& test : {Case{"<html>502</html>", 200, "", 1}, Case{R"({"urls":[{"title":)", 200, "", 1},
                             Case{R"({"urls":"x"})", 200, "", 1}, Case{R"({"urls":[{"title":5}]})", 200, "", 1},
                             Case{"oops", 500, "HTTP status 500", 1}, Case{R"({"urls":[]})", 200, "", 0},
                             Case{"{}", 200, "", 0}}) {
        // Switching the card off and on makes it fetch again, so each case is a new showing of the
        // same card.
        card.view->SetEnabled(false);
        card.view->SetEnabled(true);
        ZorvikRemoteConfig::SetConnected();
        Answer(test.body, test.status, test.error);
        // No further success is reported in any case, and the card goes on showing the text of the
        // first promotion, even once the list itself is empty.
        EXPECT_EQ(heard.size(), 1u) << test.body;
        EXPECT_EQ(card.title->text, "Jelly Run") << test.body;
        EXPECT_EQ(card.view->_gameUrls.urls.size(), test.listAfter) << test.body;
    }
    // A failed download is logged as information, while an answer that arrived but is no list gets
    // a warning with the address and the reason.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "HTTP status 500"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "The promotion list at https://promo.example/ads/spring.json is not one: its \"urls\" is no "
                             "array; the previous list is kept."));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "The promotion list holds no promotions; none is shown."));
}

TEST_F(PromotionTest, EachShowingPicksAnyOfTheListsPromotions)
{
    PromotionCard card = Card();
    const std::string list = R"({"urls":[{"title":"A"},{"title":"B"},{"title":"C"}]})";
    std::set<std::string> shown;
    // Each round is a full showing with its own fetch of the same three entries. The set drops
    // repeats, so neither the order nor the number of times a title comes up matters.
    for (int i = 0; i < 12; ++i) {
        card.view->SetEnabled(false);
        card.view->SetEnabled(true);
        ZorvikRemoteConfig::SetConnected();
        Answer(list);
        shown.insert(card.title->text);
    }
    EXPECT_EQ(shown, (std::set<std::string>{"A", "B", "C"}));
}

TEST_F(PromotionTest, ACardSwitchedOffOrDestroyedFetchesNothingAndTakesNoAnswer)
{
    PromotionCard off = Card();
    off.view->SetEnabled(false);
    PromotionCard gone = Card();
    // This destroys the component, not its object. The frame after it lets the destruction take
    // effect before remote config connects.
    engine().Destroy(*gone.view);
    Frames(1);
    ZorvikRemoteConfig::SetConnected();
    EXPECT_TRUE(doubles.http->requests.empty());

    // Switched off while its list downloads: the answer reaches nothing.
    off.view->SetEnabled(true);
    ZorvikRemoteConfig::SetConnected();
    ASSERT_FALSE(doubles.http->requests.empty());
    off.view->SetEnabled(false);
    // The double still answers the request, so this covers an answer that comes in after the card
    // went off: no event, no text.
    Answer(kOneGame);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(off.title->text, "authored title");
}

TEST_F(PromotionTest, SavedAndLoadedListsAreTheWireFormat)
{
    PromotionCard card = Card();
    // Load reads the list from this text and Save writes it back there. Clearing the list between
    // the two shows that the new title came through the text and was not simply left in memory.
    card.view->_json = kOneGame;
    card.view->Load();
    ASSERT_EQ(card.view->_gameUrls.urls.size(), 1u);
    card.view->_gameUrls.urls[0].title = "Renamed";
    card.view->Save();
    card.view->_gameUrls.urls.clear();
    card.view->Load();
    ASSERT_EQ(card.view->_gameUrls.urls.size(), 1u);
    EXPECT_EQ(card.view->_gameUrls.urls[0].title, "Renamed");
    // Valid JSON, but an array at the top level and so no list. Load then leaves the list it had.
    card.view->_json = "[]";
    card.view->Load();
    EXPECT_EQ(card.view->_gameUrls.urls.size(), 1u);
}

// A list and a video made by the test, served from this machine, decoded by the desktop decoder.
class ServedPromotionTest : public EngineTest {
protected:
    ServedPromotionTest()
    {
        // The video's address contains the server's port, which is known once the server runs. The
        // list is therefore put together here, and its route reads it when the request comes.
        list = R"({"urls":[{"title":"Jelly Run","sub":"Served","ad_url":")" + server.Url("/videos/jelly.mkv") + R"("}]})";
        VideoPlayback::Register(engine(), std::make_shared<FfmpegVideoDecoder>());
        // This address ends in a slash, unlike the one in the fixture above. The list is served at
        // "/ads/spring.json" alone, so the view has to join the parts without doubling the slash.
        engine().settings().SetString(View_InternalAdVideoPlayer::SERVER_SETTING_KEY, server.Url("/"));
        ZorvikRemoteConfig::GetRemoteValue() = [](const std::string&) { return std::optional<std::string>("spring"); };
    }

    // Frames, waiting on the sockets between them, until the card's video shows a frame.
    bool UntilAFrameShows(const VideoPlayer& player)
    {
        // A cast of a reference throws if the engine uses another client, so this cannot go on
        // with a null pointer.
        auto& client = dynamic_cast<CurlHttpClient&>(PlatformServices::Of(engine()).Http());
        // The rounds are bounded: 400 waits of at most 50 ms are about 20 s, after which the
        // result is false and the test fails instead of hanging.
        for (int round = 0; round < 400 && player.FramesShown() == 0; ++round) {
            Frames(1);
            if (player.FramesShown() == 0) client.WaitForActivity(50);
        }
        return player.FramesShown() > 0;
    }

    // The video and the list are declared before the server because its routes read them on the
    // server's thread. Destruction runs the other way round, so that thread has been joined before
    // they go. The first two numbers are the width and height checked below.
    std::string video = EncodeTestVideo({96, 64, 8, 10});
    std::string list;  // written before the first request
    LoopbackServer server{{{"/ads/spring.json", "application/json", [this] { return list; }},
                           {"/videos/jelly.mkv", "video/x-matroska", [this] { return video; }}}};
};

TEST_F(ServedPromotionTest, AServedVideoShowsRealPicturesInTheCard)
{
    // Checked first, so that a failed encoding is reported here and not as a long wait for a frame
    // that cannot come.
    ASSERT_FALSE(video.empty());
    PromotionCard card = BuildCard(engine());
    ZorvikRemoteConfig::SetConnected();
    ASSERT_TRUE(UntilAFrameShows(*card.player));
    EXPECT_EQ(card.title->text, "Jelly Run");

    const RawImage& image = *card.player->targetImage.Get();
    ASSERT_NE(image.texture, nullptr);
    ASSERT_EQ(image.texture->Width(), 96);
    ASSERT_EQ(image.texture->Height(), 64);
    std::set<int> reds;
    const std::vector<std::uint8_t>& pixels = image.texture->Rgba();
    // Each pixel takes four bytes, red first, so a step of 4 visits the red of all 96 x 64 = 6144
    // pixels. A flat colour would give a single value or, after lossy coding, a few close ones.
    for (std::size_t i = 0; i < pixels.size(); i += 4) reds.insert(pixels[i]);
    EXPECT_GT(reds.size(), 20u) << "a picture, not a flat colour";

    // Six frames of 0.1 s advance the video by 0.6 s. The count includes the frames shown while
    // waiting, and more than three means that the video goes on after its first picture.
    Frames(6, 0.1f);
    EXPECT_GT(card.player->FramesShown(), 3u);
}

}  // namespace
}  // namespace Zorvikon::Testing
