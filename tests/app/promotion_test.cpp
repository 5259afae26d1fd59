// The menu's promotion as a run of the game meets it: with a promotion server set and
// remote configuration naming a list, a list and a video made by the test are served from
// this machine, the video's frames are decoded headless, and the card shows them; without
// a server the menu shows no card and fetches nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <set>
#include <sstream>

#include "app/art_paths.h"
#include "app/front_ends.h"
#include "app/game_session.h"
#include "app/options.h"
#include "app/screenshot.h"
#include "app/video_module.h"
#include "engine/platform/curl_http_client.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/video/video_player.h"
#include "services/view_internal_ad_video_player.h"
#include "tests/app/picture.h"
#include "tests/app/session_support.h"
#include "tests/services/loopback_server.h"
#include "tests/support/test_video.h"

namespace Zorvikon::App {
namespace {

// The game's own video module, from where the build put it (the tests run from elsewhere).
GameSessionSetup VideoModuleSetup()
{
    GameSessionSetup setup;
    setup.videoDecoder = std::make_shared<ModuleVideoDecoder>(GLOWPOST_VIDEO_MODULE_DIR);
    return setup;
}

class PromotionRun : public ::testing::Test {
protected:
    PromotionRun()
    {
        list = R"({"urls":[{"title":"Jelly Run","sub":"Bounce through a world of jelly","android_url":"https://play.example/jelly","ad_url":")" +
               server.Url("/videos/jelly.mkv") + R"("}]})";
        std::ofstream(dataDir.path() / "remote_config.json") << R"({"kelvar_ad":"spring"})";
    }

    // Into the menu of a game over the data folder, with the promotion server set or not.
    std::unique_ptr<GameSession> MenuOfAGame(bool serverSet)
    {
        auto session = std::make_unique<GameSession>(Testing::FreshGame(dataDir, 5), VideoModuleSetup());
        if (serverSet)
            session->engine().settings().SetString(View_InternalAdVideoPlayer::SERVER_SETTING_KEY, server.Url("/"));
        Testing::IntoTheGameScene(*session);
        session->engine().scenes().LoadScene(std::string(Glowpost::kMenuScene));
        return session;
    }

    // Frames, waiting on the sockets between them, until the promotion's video shows a
    // frame or about 20 s passed (a safety net; it takes a few frames).
    static nlohmann::json UntilAFrameShows(GameSession& session)
    {
        auto& client = dynamic_cast<CurlHttpClient&>(PlatformServices::Of(session.engine()).Http());
        for (int round = 0; round < 400; ++round) {
            session.Tick(1.0f / 30.0f);
            const nlohmann::json summary = session.Summary();
            if (summary.contains("promotion") && summary["promotion"]["framesShown"].get<int>() > 0) return summary;
            client.WaitForActivity(50);
        }
        return session.Summary();
    }

    Testing::ScratchFolder dataDir{"glowpost-promotion"};
    std::string video = Testing::EncodeTestVideo({160, 90, 10, 10});
    std::string list;  // written before the first request
    std::atomic<int> listRequests{0};
    Testing::LoopbackServer server{{{"/ads/spring.json", "application/json",
                                     [this] {
                                         ++listRequests;
                                         return list;
                                     }},
                                    {"/videos/jelly.mkv", "video/x-matroska", [this] { return video; }}}};
};

TEST_F(PromotionRun, AServedPromotionIsDecodedAndShownInTheMenu)
{
    ASSERT_FALSE(video.empty());
    std::unique_ptr<GameSession> session = MenuOfAGame(true);
    const nlohmann::json summary = UntilAFrameShows(*session);
    ASSERT_TRUE(summary.contains("promotion")) << summary.dump();
    EXPECT_EQ(summary["promotion"]["title"], "Jelly Run");
    EXPECT_GE(summary["promotion"]["framesShown"].get<int>(), 1);

    const View_InternalAdVideoPlayer& promotion = *session->flow().promotion.Get();
    const RawImage& screen = *promotion._videoPlayer->targetImage.Get();
    for (const glm::vec2 size : {glm::vec2{1080.0f, 1920.0f}, glm::vec2{1600.0f, 900.0f}}) {
        Screen::Of(session->engine()).SetSize(size.x, size.y);
        session->Tick(1.0f / 30.0f);
        const std::filesystem::path file = dataDir.path() / "menu.png";
        ASSERT_TRUE(SaveOffscreenImage(session->engine(), ArtPaths::Under(ZORVIKON_TEST_RESOURCES_DIR), session->Background(), nullptr, file));
        const Testing::Picture picture(file);
        ASSERT_NE(picture.surface, nullptr);
        // The video's place on screen holds the decoded picture: many shades, not one colour.
        const Rect area = screen.GetComponent<RectTransform>()->ScreenRect();
        std::set<int> shades;
        for (int step = 1; step < 20; ++step)
            shades.insert(picture.At({area.x + area.width * static_cast<float>(step) / 20.0f, area.Center().y}).r);
        EXPECT_GT(shades.size(), 6u) << size.x;
    }
}

TEST_F(PromotionRun, AHeadlessRunGivesTheDownloadsTheTimeTheyNeed)
{
    auto session = std::make_unique<GameSession>(Testing::FreshGame(dataDir, 5), VideoModuleSetup());
    session->engine().settings().SetString(View_InternalAdVideoPlayer::SERVER_SETTING_KEY, server.Url("/"));
    Testing::IntoTheGameScene(*session);
    Options options;
    options.frames = 240;
    options.menuAt = 5;
    std::ostringstream out;
    ASSERT_EQ(RunHeadless(*session, options, out, {}), 0);
    const nlohmann::json summary = nlohmann::json::parse(out.str());
    EXPECT_EQ(summary["scene"], "Menu");
    ASSERT_TRUE(summary.contains("promotion")) << out.str();
    EXPECT_GE(summary["promotion"]["framesShown"].get<int>(), 1);
}

TEST_F(PromotionRun, WithoutAPromotionServerTheMenuShowsNoCardAndFetchesNothing)
{
    std::unique_ptr<GameSession> session = MenuOfAGame(false);
    for (int frame = 0; frame < 90; ++frame) session->Tick(1.0f / 30.0f);  // remote configuration connects in 1 s
    EXPECT_FALSE(session->Summary().contains("promotion"));
    ASSERT_TRUE(session->flow().promotion);
    EXPECT_FALSE(session->flow().promotion->object().FindChild("Promotion Card")->ActiveSelf());
    EXPECT_TRUE(session->flow().promotion->_gameUrls.urls.empty());
    EXPECT_EQ(listRequests, 0);
}

}  // namespace
}  // namespace Zorvikon::App
