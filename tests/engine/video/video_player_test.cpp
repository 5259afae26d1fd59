// A video player over the recording decoder: what it fetches, when frames show, looping,
// falling behind, and the ways a video fails to play.
#include "engine/video/video_player.h"

#include "engine/ui/pixel_image.h"
#include "engine/ui/raw_image.h"
#include "engine/video/recording_video_decoder.h"
#include "engine/video/video_playback.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/platform_doubles.h"

namespace Zorvikon::Testing {
namespace {

// Drives one player against an HTTP client and a decoder that only record and replay. Nothing
// moves until a test answers the requests or runs frames, so every time below is exact.
class VideoPlayerTest : public EngineTest {
protected:
    // The members are initialised before this body runs, so the player exists before the client
    // and the decoder are registered. Both have to be in place before a test calls Play.
    VideoPlayerTest()
    {
        PlatformServices::Of(engine()).SetHttp(http);
        VideoPlayback::Register(engine(), decoder);
        decoder->frameCount = 4;
        decoder->framesPerSecond = 10.0;  // a frame every 0.1 s, 0.4 s in all
        player.targetImage = player.object().AddComponent<RawImage>();
        player.prepareCompleted.Add([this] { ++prepared; });
        player.errorReceived.Add([this](const std::string& error) { errors.push_back(error); });
        player.loopPointReached.Add([this] { ++ends; });
    }

    // The colour of the frame on screen, as the recording decoder fills frame i.
    int ShownFrame() const
    {
        const RawImage* image = player.targetImage.Get();
        // -1 means that no picture is on screen yet, which is different from showing frame 0.
        if (!image || !image->texture || image->texture->IsEmpty()) return -1;
        for (int i = 0; i < decoder->frameCount; ++i)
            if (image->texture->Rgba()[0] == RecordingVideoDecoder::FrameColour(i)[0]) return i;
        // -2 is a picture that matches no frame of the decoder, so a wrong picture cannot pass for
        // a missing one. Only the first byte is compared, so frames must differ in it.
        return -2;
    }
    // Answers the waiting requests with success and this body. Failed answers have to be given by
    // hand, together with the frame that follows.
    void Serve(const std::string& body)
    {
        http->FinishAll({200, body, ""});
        Frames(1);  // the player's fetch resumes in the frame after
    }

    // The test shares ownership of both doubles with the engine, so it can change their settings
    // and read their records while the player uses them.
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    std::shared_ptr<RecordingVideoDecoder> decoder = std::make_shared<RecordingVideoDecoder>();
    // The engine owns the player and this is only a reference: once a test destroys the object,
    // neither it nor ShownFrame may be used.
    VideoPlayer& player = engine().CreateObject("Video").AddComponent<VideoPlayer>();
    int prepared = 0;
    int ends = 0;
    std::vector<std::string> errors;
};

TEST_F(VideoPlayerTest, AVideoIsFetchedOnceAndItsFramesShowAtTheirTimes)
{
    player.url = "https://promo.example/one.mkv";
    player.isLooping = false;
    player.Play();
    // Play sends the request at once, without waiting for a frame.
    ASSERT_EQ(http->requests.size(), 1u);
    EXPECT_EQ(http->requests[0]->Url(), "https://promo.example/one.mkv");
    EXPECT_EQ(ShownFrame(), -1);
    Serve("video bytes");
    ASSERT_EQ(decoder->opened.size(), 1u);
    EXPECT_EQ(*decoder->opened[0], "video bytes");
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(ShownFrame(), 0);
    EXPECT_TRUE(player.isPlaying());

    Frames(1, 0.05f);
    EXPECT_EQ(ShownFrame(), 0);
    Frames(1, 0.06f);  // 0.11 s in
    EXPECT_EQ(ShownFrame(), 1);
    // The clock goes from 0.11 s to 0.21 s and 0.31 s, which shows frames 2 and 3.
    Frames(2, 0.1f);
    EXPECT_EQ(ShownFrame(), 3);
    EXPECT_EQ(ends, 0);
    Frames(1, 0.1f);  // past the last frame: it stays, and the video ends
    EXPECT_EQ(ShownFrame(), 3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player.isPlaying());
    // Four pictures were shown in all: a frame that stays up over several engine frames counts
    // once.
    EXPECT_EQ(player.FramesShown(), 4u);

    player.Play();  // the same source, not fetched again: from the start
    EXPECT_EQ(http->requests.size(), 1u);
    EXPECT_EQ(ShownFrame(), 0);
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(VideoPlayerTest, ALoopingVideoStartsAgainAndAVideoBehindSlowsDown)
{
    // Bytes already in memory need no fetch, so the first frame is up as soon as Play returns,
    // with no engine frame in between.
    player.bytes = std::make_shared<const std::string>("in memory");
    player.Play();
    EXPECT_TRUE(http->requests.empty());
    EXPECT_EQ(ShownFrame(), 0);
    // At 0.25 s the frame due is the one from 0.2 s, so frame 1 is passed over within a single
    // engine frame.
    Frames(1, 0.25f);
    EXPECT_EQ(ShownFrame(), 2);
    Frames(1, 0.2f);  // past the end at 0.4 s: the fourth frame, then the first again
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ShownFrame(), 0);
    EXPECT_NEAR(player.time(), 0.05, 1e-6);

    // A long frame decodes at most a few frames; the video slows instead of skipping on.
    decoder->frameCount = 40;
    player.bytes = std::make_shared<const std::string>("longer");
    player.Play();
    // Play has already decoded the first picture, so the count starts again here to measure the
    // long frame alone.
    decoder->decodes = 0;
    Frames(1, 2.0f);
    EXPECT_EQ(decoder->decodes, VideoPlayback::MaxDecodesPerFrame);
    EXPECT_EQ(ShownFrame(), 3);
    // The clock is held back to what was decoded: 0.4 s instead of 2.0 s. Had it run on, the
    // player would be chasing frame 20 in the frames that follow.
    EXPECT_NEAR(player.time(), 0.4, 1e-6);
}

TEST_F(VideoPlayerTest, PausingStopsTheClockAndStoppingShowsTheFirstFrame)
{
    player.bytes = std::make_shared<const std::string>("in memory");
    player.Play();
    Frames(1, 0.25f);
    EXPECT_EQ(ShownFrame(), 2);
    player.Pause();
    // Without the pause these 0.3 s would carry the video from 0.25 s past its end at 0.4 s.
    Frames(3, 0.1f);
    EXPECT_EQ(ShownFrame(), 2);
    // Unlike a pause, stopping goes back to time 0 and puts the first frame up at once.
    player.Stop();
    EXPECT_EQ(ShownFrame(), 0);
    EXPECT_EQ(player.time(), 0.0);
    EXPECT_EQ(VideoPlayback::Of(engine())->PlayingCount(), 0u);
    player.Play();
    EXPECT_EQ(VideoPlayback::Of(engine())->PlayingCount(), 1u);
}

TEST_F(VideoPlayerTest, OnlyWebAddressesAreFetchedAndFailuresAreReported)
{
    struct Case {
        const char* url;
        const char* error;
    };
    for (const Case& test : {Case{"", "there is no video to play"},
                             Case{"file:///etc/passwd", "only http and https addresses are fetched"},
                             Case{"/home/player/movie.mp4", "only http and https addresses are fetched"}}) {
        // The errors are emptied for each case, so the comparison also proves that each refusal is
        // reported exactly once, and within Play itself.
        errors.clear();
        player.url = test.url;
        player.Play();
        EXPECT_EQ(errors, std::vector<std::string>{test.error}) << test.url;
    }
    EXPECT_TRUE(http->requests.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "The video file:///etc/passwd does not play: only http and https addresses are fetched."));

    errors.clear();
    player.url = "http://promo.example/missing.mkv";
    player.Play();
    // Serve would answer with success, so the failure is given by hand. The report carries the
    // client's error text and not the body of the answer.
    http->FinishAll({404, "not here", "HTTP 404"});
    Frames(1);
    EXPECT_EQ(errors, std::vector<std::string>{"it could not be fetched: HTTP 404"});
    EXPECT_FALSE(player.isPrepared());

    errors.clear();
    player.url = "http://promo.example/empty.mkv";
    player.Play();
    Serve("");
    EXPECT_EQ(errors, std::vector<std::string>{"it is empty"});

    errors.clear();
    // The decoder opens this video but has no frame to give, so the failure shows only when the
    // first picture is wanted.
    decoder->frameCount = 0;
    player.url = "http://promo.example/blank.mkv";
    player.Play();
    Serve("no pictures");
    EXPECT_EQ(errors, std::vector<std::string>{"it has no pictures"});
    // None of the failures in this test was announced as prepared.
    EXPECT_EQ(prepared, 0);
}

TEST_F(VideoPlayerTest, AnAnswerLargerThanTheLimitIsNotDecoded)
{
    player.url = "http://promo.example/huge.mkv";
    // The limit is set before Play because the request takes it along as its body limit.
    player.maxBytes = 4;
    player.Play();
    // The transfer itself stops at the limit; an answer past it is refused all the same.
    ASSERT_EQ(http->bodyLimits.size(), 1u);
    EXPECT_EQ(http->bodyLimits[0], 4u);
    // Five bytes, one more than allowed: the answer is turned down before the decoder sees it.
    Serve("12345");
    EXPECT_EQ(errors, std::vector<std::string>{"it is larger than the limit of 4 bytes"});
    EXPECT_TRUE(decoder->opened.empty());
}

TEST_F(VideoPlayerTest, AFetchOfAPlayerSwitchedOffIsDroppedAndMadeAgainWhenItComesBack)
{
    player.url = "http://promo.example/one.mkv";
    player.Play();
    // Switching the object off abandons the fetch, so the answer that arrives next opens nothing.
    player.object().SetActive(false);
    Serve("video bytes");
    EXPECT_TRUE(decoder->opened.empty());
    // Switching it on again sends a second request without another call to Play: the player still
    // means to play.
    player.object().SetActive(true);
    ASSERT_EQ(http->requests.size(), 2u);
    Serve("video bytes");
    EXPECT_EQ(decoder->opened.size(), 1u);
    EXPECT_TRUE(player.isPlaying());

    // A player destroyed mid-fetch is simply gone.
    player.url = "http://promo.example/two.mkv";
    player.Play();
    engine().Destroy(player.object());
    // A frame runs between the destruction and the answer, so the late bytes arrive when the
    // player is already gone.
    Frames(1);
    Serve("late bytes");
    EXPECT_EQ(decoder->opened.size(), 1u);
    EXPECT_EQ(VideoPlayback::Of(engine())->PlayingCount(), 0u);
}

// A fixture of its own, because VideoPlayerTest registers video playback in its constructor.
class VideoWithoutPlaybackTest : public EngineTest {};

TEST_F(VideoWithoutPlaybackTest, AnEngineWithoutVideoPlayingSaysSo)
{
    auto& player = engine().CreateObject("Video").AddComponent<VideoPlayer>();
    std::vector<std::string> errors;
    player.errorReceived.Add([&](const std::string& error) { errors.push_back(error); });
    // With the bytes at hand there is nothing to fetch, so the only thing left to fail is the
    // missing playback.
    player.bytes = std::make_shared<const std::string>("in memory");
    player.Play();
    EXPECT_EQ(errors, std::vector<std::string>{"this run plays no videos"});
    // Without registration the lookup gives null, which callers have to expect.
    EXPECT_EQ(VideoPlayback::Of(engine()), nullptr);
}

}  // namespace
}  // namespace Zorvikon::Testing
