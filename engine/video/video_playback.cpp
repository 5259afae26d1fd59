// The players an engine advances each frame.
#include "engine/video/video_playback.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/video/video_decoder.h"
#include "engine/video/video_player.h"

namespace Zorvikon {
namespace {

struct PlaybackState {
    VideoPlayback playback;
    bool registered = false;
};

}  // namespace

void VideoPlayback::Register(Engine& engine, std::shared_ptr<VideoDecoder> decoder)
{
    if (!decoder) {
        Log::Warning("Video playing was registered without a decoder; this run plays no videos.");
        return;
    }
    // The frame handler below keeps a reference to this state, so it must stay in place for as
    // long as the engine runs its handlers.
    PlaybackState& state = engine.RunState<PlaybackState>();
    state.playback.decoder_ = std::move(decoder);
    // Registering again only swaps the decoder used for videos opened later; a second handler
    // would advance each player twice a frame.
    if (state.registered) return;
    state.registered = true;
    engine.AddPhaseHandler(FramePhase::Frame,
                           [&engine, &state] { state.playback.Advance(engine.time().UnscaledDeltaTime()); });
}

VideoPlayback* VideoPlayback::Of(Engine& engine)
{
    PlaybackState& state = engine.RunState<PlaybackState>();
    return state.registered ? &state.playback : nullptr;
}

std::size_t VideoPlayback::PlayingCount() const
{
    // Players that stopped since the last Advance are still in the list, so each one is asked.
    return static_cast<std::size_t>(std::count_if(playing_.begin(), playing_.end(), [](const Handle<VideoPlayer>& player) {
        const VideoPlayer* live = player.Get();
        return live && live->isPlaying();
    }));
}

void VideoPlayback::StartAdvancing(VideoPlayer& player)
{
    const Handle<VideoPlayer> handle(player);
    // A player paused and started again within one frame is still listed; a second entry would run
    // it at double speed.
    if (std::find(playing_.begin(), playing_.end(), handle) == playing_.end()) playing_.push_back(handle);
}

void VideoPlayback::Advance(float seconds)
{
    // Players that stopped (or went) leave; a player's listeners may start others meanwhile.
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(),
                                  [](const Handle<VideoPlayer>& player) {
                                      const VideoPlayer* live = player.Get();
                                      return !live || !live->isPlaying();
                                  }),
                   playing_.end());
    // Listeners may start players, and the push_back could move the list during the loop. The copy
    // also makes those players wait for the next frame, and each handle is looked up again because
    // a listener may have destroyed its player.
    const std::vector<Handle<VideoPlayer>> advancing = playing_;
    for (const Handle<VideoPlayer>& player : advancing)
        if (VideoPlayer* live = player.Get()) live->Advance(seconds);
}

}  // namespace Zorvikon
