/*
 * Keeps clips and their states in two parallel vectors, so one index serves both, and playing_
 * holds the current index or -1. Play sets the start time and poses at once; OnFrame then moves
 * the time on, wraps or clamps it, and poses again.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"

namespace Zorvikon {

void ClipPlayer::AddClip(AnimationClip clip)
{
    // A length of 0 or more keeps the bounds of the clamp in OnFrame in order.
    if (!std::isfinite(clip.length) || clip.length < 0.0f) clip.length = 0.0f;
    if (const int found = Find(clip.name); found >= 0) {
        // Only the clip is replaced: its state keeps speed and time, and playing_ still points at
        // the right entry.
        clips_[static_cast<std::size_t>(found)] = std::move(clip);
        return;
    }
    states_.push_back({clip.name});
    clips_.push_back(std::move(clip));
}

int ClipPlayer::Find(std::string_view name) const
{
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer leads into states_, so adding a clip of a new name can invalidate it.
ClipState* ClipPlayer::State(std::string_view name)
{
    const int found = Find(name);
    if (found < 0) {
        Log::Error("The clip player of \"" + object().Name() + "\" has no clip \"" + std::string(name) + "\".");
        return nullptr;
    }
    return &states_[static_cast<std::size_t>(found)];
}

bool ClipPlayer::Play(std::string_view name)
{
    if (name.empty()) name = defaultClip_;
    const int found = Find(name);
    if (found < 0) {
        Log::Error("The clip player of \"" + object().Name() + "\" has no clip \"" + std::string(name) + "\" to play.");
        return false;
    }
    playing_ = found;
    ClipState& state = states_[static_cast<std::size_t>(found)];
    state.time = state.speed < 0.0f ? clips_[static_cast<std::size_t>(found)].length : 0.0f;
    Pose(static_cast<std::size_t>(found));
    return true;
}

bool ClipPlayer::IsPlaying(std::string_view name) const
{
    return playing_ >= 0 && clips_[static_cast<std::size_t>(playing_)].name == name;
}

void ClipPlayer::OnEnabled()
{
    // Looking the name up first keeps a missing default clip from logging Play's error.
    if (playAutomatically && !defaultClip_.empty() && Find(defaultClip_) >= 0) Play(defaultClip_);
}

void ClipPlayer::OnFrame()
{
    if (playing_ < 0) return;
    const auto index = static_cast<std::size_t>(playing_);
    const AnimationClip& clip = clips_[index];
    ClipState& state = states_[index];
    const float speed = std::isfinite(state.speed) ? state.speed : 0.0f;
    float time = state.time + engine().time().DeltaTime() * speed;
    bool ended = false;
    if (clip.loop && clip.length > 0.0f) {
        time = std::fmod(time, clip.length);
        // fmod keeps the sign of the time: with a length of 0.8, -0.1 stays -0.1 and becomes 0.7
        // here.
        if (time < 0.0f) time += clip.length;
    } else if (time >= clip.length || time <= 0.0f) {
        // A clip held at speed 0 on its first or last moment stays the playing one.
        ended = speed != 0.0f;
        time = std::clamp(time, 0.0f, clip.length);
    }
    state.time = time;
    Pose(index);
    if (ended) playing_ = -1;
}

void ClipPlayer::Pose(std::size_t index)
{
    if (clips_[index].pose) clips_[index].pose(states_[index].time);
}

}  // namespace Zorvikon
