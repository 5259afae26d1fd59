// Plays named clips, one at a time: each clip is a length in seconds, looping or played
// once, and a pose function that puts its objects where the clip says at a time (poses are
// drawn by code). Each clip has a state: its playback speed (1 unless set; 0 holds it,
// a negative speed plays it backwards) and its time.
//
// The default clip starts when the player is enabled (with playAutomatically); the
// playing clip advances by the frame time times its speed every frame, wrapping when it
// loops and stopping at its end (or start) when it does not.
//
//   player.AddClip({"Pulse", 0.8f, true, [&lamp](float t) { lamp.material.color = Glow(t); }});
//   player.SetDefaultClip("Pulse");
//   player.State("Pulse")->speed = 2.0f;
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace Zorvikon {

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = true;
    std::function<void(float seconds)> pose;
};

struct ClipState {
    std::string name;
    float speed = 1.0f;
    float time = 0.0f;
};

class ClipPlayer : public Component {
public:
    bool playAutomatically = true;

    // A clip of a name already there replaces it.
    void AddClip(AnimationClip clip);
    // The clip that plays by itself; empty when none.
    const std::string& DefaultClip() const { return defaultClip_; }
    void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }

    // The state of a clip, or nullptr (with an error line) when there is none of that name.
    ClipState* State(std::string_view name);
    // Plays a clip from its start (the default clip when no name is given); false, with an
    // error line, when there is no such clip.
    bool Play(std::string_view name = {});
    void Stop() { playing_ = -1; }
    bool IsPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view name) const;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    int Find(std::string_view name) const;
    void Pose(std::size_t index);

    std::vector<AnimationClip> clips_;
    std::vector<ClipState> states_;
    std::string defaultClip_;
    int playing_ = -1;
};

}  // namespace Zorvikon
