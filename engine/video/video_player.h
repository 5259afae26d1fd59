// A video on screen: fetched over HTTP (or given in memory), decoded frame by frame and
// shown in a RawImage.
//
// The address is fetched with the engine's HTTP client (http and https only, with a size
// limit and a timeout) and only the fetched bytes reach the decoder, so a video address can
// never make the decoder read a local file. Play() prepares the video when needed and plays
// it from where it stands, in real time (pausing the game does not pause a video); the
// first frame shows as soon as the video is prepared. Videos play without sound.
//
//   auto& player = screen.AddComponent<VideoPlayer>();
//   player.targetImage = screen.AddComponent<RawImage>();
//   player.url = "https://example.com/trailer.mp4";
//   player.Play();
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace Zorvikon {

class PixelImage;
class RawImage;
class VideoStream;

class VideoPlayer : public Component {
public:
    static constexpr std::size_t DefaultMaxBytes = std::size_t{32} << 20;

    VideoPlayer();
    ~VideoPlayer() override;

    // Where the video comes from: an http or https address, or bytes held in memory (used
    // instead of the address when set).
    std::string url;
    std::shared_ptr<const std::string> bytes;
    bool isLooping = true;
    std::size_t maxBytes = DefaultMaxBytes;
    double timeoutSeconds = 30.0;
    // Shows the current frame.
    Handle<RawImage> targetImage;

    CallbackList<> prepareCompleted;                  // the first frame is ready
    CallbackList<const std::string&> errorReceived;   // the video cannot be fetched or played
    CallbackList<> loopPointReached;                  // the last frame has shown

    // Fetches and opens the video (again when its source changed) and shows its first frame.
    void Prepare();
    void Play();
    void Pause();
    // Pauses and goes back to the first frame.
    void Stop();

    bool isPrepared() const { return stream_ != nullptr; }
    bool isPlaying() const { return playing_; }
    // Seconds into the video.
    double time() const { return clock_; }
    // Frames shown since the video was prepared (the first one included).
    std::uint64_t FramesShown() const { return framesShown_; }
    const std::shared_ptr<PixelImage>& texture() const { return texture_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class VideoPlayback;

    Routine Fetch(std::string address);
    void Open(std::shared_ptr<const std::string> video, const std::string& source);
    void Fail(const std::string& source, const std::string& error);
    // Decodes and shows the next frame; false at the end of the video or on a fault.
    bool ShowNext(const std::string& source);
    void ShowPending();
    // Back to the first frame, shown; false (and failed) when the video cannot go back.
    bool Restart();
    void Advance(float seconds);
    // How the source is named in messages.
    std::string Source() const;
    bool SourceChanged() const { return preparedUrl_ != url || preparedBytes_ != bytes; }
    void ForgetStream();

    std::unique_ptr<VideoStream> stream_;
    std::shared_ptr<PixelImage> texture_;
    // The source the stream was opened (or is being fetched) from.
    std::string preparedUrl_;
    std::shared_ptr<const std::string> preparedBytes_;
    bool fetching_ = false;
    bool playing_ = false;
    bool playWanted_ = false;
    double clock_ = 0.0;
    bool pending_ = false;        // a decoded frame waits for its time
    double pendingTime_ = 0.0;
    bool atEnd_ = false;          // no frame after the one shown: the video ends at endTime_
    double endTime_ = 0.0;
    bool finished_ = false;       // ended and not looping: playing again starts over
    double shownTime_ = 0.0;      // the time of the frame on screen
    std::uint64_t framesShown_ = 0;
};

}  // namespace Zorvikon
