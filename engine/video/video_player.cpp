// Fetching, opening and playing a video, frame by frame.
#include "engine/video/video_player.h"

#include <algorithm>
#include <string_view>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/http_client.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/pixel_image.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_decoder.h"
#include "engine/video/video_playback.h"

namespace Zorvikon {
namespace {

bool IsWebAddress(std::string_view address)
{
    return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

}  // namespace

VideoPlayer::VideoPlayer() = default;
// Defined here, where VideoStream is a complete type; the header only declares it, and the
// unique_ptr needs the whole type to delete it.
VideoPlayer::~VideoPlayer() = default;

std::string VideoPlayer::Source() const { return bytes ? "the video in memory" : url; }

void VideoPlayer::OnEnabled()
{
    if (playWanted_) Play();
}

void VideoPlayer::OnDisabled()
{
    // A fetch under way is dropped; enabled again, a player that was asked to play fetches anew.
    StopAllRoutines();
    // A prepared stream is kept, so enabling the player again goes on from the same place.
    // playWanted_ is kept too, and OnEnabled acts on it.
    if (fetching_) ForgetStream();
    playing_ = false;
}

// Leaves playWanted_ and texture_ alone: a wish to play survives a change of source, and the last
// picture stays until another replaces it.
void VideoPlayer::ForgetStream()
{
    stream_.reset();
    fetching_ = false;
    playing_ = false;
    pending_ = false;
    atEnd_ = false;
    finished_ = false;
    clock_ = 0.0;
    framesShown_ = 0;
    preparedUrl_.clear();
    preparedBytes_.reset();
}

void VideoPlayer::Prepare()
{
    if ((stream_ || fetching_) && !SourceChanged()) return;
    ForgetStream();
    // Noted before opening or fetching, so that SourceChanged compares against this source and a
    // repeated Prepare does not start over.
    preparedUrl_ = url;
    preparedBytes_ = bytes;
    if (bytes) {
        Open(bytes, Source());
        return;
    }
    if (!IsWebAddress(url)) {
        Fail(url, url.empty() ? "there is no video to play" : "only http and https addresses are fetched");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("The video player \"" + Name() + "\" is not active; " + url + " is not fetched.");
        preparedUrl_.clear();
        return;
    }
    fetching_ = true;
    StartRoutine(Fetch(url));
}

// The address is taken by value because the routine runs on after Prepare has returned, when url
// may already differ.
Routine VideoPlayer::Fetch(std::string address)
{
    std::shared_ptr<HttpRequest> request = PlatformServices::Of(engine()).Http().Get(address, maxBytes, timeoutSeconds);
    co_await WaitFor(request);
    fetching_ = false;
    if (request->Failed()) {
        Fail(address, "it could not be fetched: " + request->Response().error);
        co_return;
    }
    // The client was given the same limit; the body is measured again before it reaches the
    // decoder. Exactly maxBytes is still accepted.
    if (request->Response().body.size() > maxBytes) {
        Fail(address, "it is larger than the limit of " + std::to_string(maxBytes) + " bytes");
        co_return;
    }
    Open(std::make_shared<const std::string>(request->Response().body), address);
}

void VideoPlayer::Open(std::shared_ptr<const std::string> video, const std::string& source)
{
    VideoPlayback* playback = VideoPlayback::Of(engine());
    if (!playback) {
        Fail(source, "this run plays no videos");
        return;
    }
    std::string error;
    stream_ = playback->Decoder().Open(std::move(video), error);
    if (!stream_) {
        Fail(source, error);
        return;
    }
    if (!texture_) texture_ = std::make_shared<PixelImage>();
    if (!ShowNext(source)) {
        // ShowNext returns false for a fault as well as for the end. After a fault Fail has
        // already dropped the stream, so this test avoids reporting twice.
        if (stream_) Fail(source, "it has no pictures");
        return;
    }
    prepareCompleted.Invoke();
    // Read after the listeners have run, so one that calls Pause in prepareCompleted keeps the
    // video from starting.
    if (playWanted_ && IsActiveAndEnabled()) Play();
}

void VideoPlayer::Fail(const std::string& source, const std::string& error)
{
    // The state is cleared before listeners are told, so they may set another source and play it.
    // Callers must return without using stream_ as it was.
    ForgetStream();
    Log::Warning("The video " + source + " does not play: " + error + ".");
    errorReceived.Invoke(error);
}

bool VideoPlayer::ShowNext(const std::string& source)
{
    std::string error;
    const std::optional<double> next = stream_->DecodeNext(error);
    if (!next) {
        if (!error.empty()) Fail(source, error);
        return false;
    }
    pending_ = true;
    pendingTime_ = *next;
    ShowPending();
    return true;
}

void VideoPlayer::ShowPending()
{
    stream_->CopyFrame(*texture_);
    // The same image object is refilled for each frame, so its users have to be told that the
    // pixels changed. The target is assigned every time, so a RawImage set later gets the picture
    // with the next frame shown.
    texture_->Changed();
    if (RawImage* image = targetImage.Get()) image->texture = texture_;
    shownTime_ = pendingTime_;
    pending_ = false;
    ++framesShown_;
}

void VideoPlayer::Play()
{
    playWanted_ = true;
    // Prepare may finish at once (bytes in memory) or after a fetch; in both cases Open calls Play
    // again because playWanted_ is set.
    if (!stream_ || SourceChanged()) {
        Prepare();
        return;
    }
    if (playing_ || !IsActiveAndEnabled()) return;
    // Only a video that ended without looping starts over; a paused one goes on from clock_.
    if (finished_ && !Restart()) return;
    playing_ = true;
    if (VideoPlayback* playback = VideoPlayback::Of(engine())) playback->StartAdvancing(*this);
}

void VideoPlayer::Pause()
{
    playWanted_ = false;
    playing_ = false;
}

void VideoPlayer::Stop()
{
    Pause();
    if (stream_) Restart();
}

// Needs a stream. The first frame is decoded and shown at once, also while paused, and
// framesShown_ counts on.
bool VideoPlayer::Restart()
{
    if (!stream_->Rewind()) {
        Fail(Source(), "it cannot go back to its start");
        return false;
    }
    clock_ = 0.0;
    pending_ = false;
    atEnd_ = false;
    finished_ = false;
    return ShowNext(Source());
}

// Keeps one frame decoded ahead and shows it when the clock reaches its time. With frames at 0,
// 0.1 and 0.2 and the first one shown, a step of 0.25 shows the other two, finds the end, sets
// endTime_ to 0.3 and waits there.
void VideoPlayer::Advance(float seconds)
{
    if (!playing_ || !stream_) return;
    clock_ += std::max(0.0f, seconds);
    const std::string source = Source();
    for (int decoded = 0;;) {
        if (!pending_ && !atEnd_) {
            // With frames 0.1 s apart and the one at 0 shown, a step of 1 s shows 0.1, 0.2 and
            // 0.3, then sets the clock back from 1.0 to 0.4, when the next frame is due.
            if (decoded == VideoPlayback::MaxDecodesPerFrame) {
                // Behind: the video slows down rather than skip what it could not decode.
                clock_ = std::min(clock_, shownTime_ + stream_->FrameSeconds());
                return;
            }
            std::string error;
            const std::optional<double> next = stream_->DecodeNext(error);
            ++decoded;
            if (next) {
                pending_ = true;
                pendingTime_ = *next;
            } else if (!error.empty()) {
                Fail(source, error);
                return;
            } else {
                atEnd_ = true;
                endTime_ = shownTime_ + stream_->FrameSeconds();
            }
            continue;
        }
        if (atEnd_) {
            // The last frame keeps its full duration on screen before the end is announced.
            if (clock_ < endTime_) return;
            atEnd_ = false;
            loopPointReached.Invoke();
            if (!playing_ || !stream_) return;  // a listener stopped it
            if (!isLooping) {
                playing_ = false;
                finished_ = true;
                return;
            }
            if (!stream_->Rewind()) {
                Fail(source, "it cannot go back to its start");
                return;
            }
            // Time past the end carries over into the next round so that loops do not drift: a
            // clock of 0.35 with an end at 0.3 goes on from 0.05.
            clock_ = std::max(0.0, clock_ - endTime_);
            continue;
        }
        if (pendingTime_ > clock_) return;
        ShowPending();
    }
}

}  // namespace Zorvikon
