// The fake influencers the player is ranked against by followers, and the player's own
// place among them.
//
// On its first frame it adds the player (the competitor tagged "Player", ranked by the
// followers variable) and the rivals to the ranking. A rival keeps its name and followers
// across runs (under "GLP_Rival_<i>_Name" and "GLP_Rival_<i>_Followers"); a new one is
// named from the name list and starts from its place in the starting ladder. While the game
// runs, every rival gains followers each interval: its growth per second plus a share of
// what it has, so the big ones keep growing and the player has to keep climbing. Rivals are
// ranked by their whole followers; the fractions add up in the saved count.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/variable.h"
#include "progression/behaviour_fake_name_generator.h"

namespace Zorvikon::Glowpost {

class Behaviour_GLP_Rivals : public Behaviour_FakeNameGenerator {
public:
    static constexpr const char* SAVE_KEY_PREFIX = "GLP_Rival_";

    // Followers of each rival on a first run, smallest first: one rival per entry.
    std::vector<float> _startingFollowers = {40, 150, 400, 1200, 3500, 9000, 25000, 70000, 200000};
    float _growthPerSecond = 0.25f;  // followers every rival gains each second...
    float _growthShare = 0.00002f;   // ...plus this share of its followers each second
    float _updateInterval = 1.0f;    // game seconds between growths
    std::shared_ptr<FloatVariable> _playerFollowers;
    Handle<Object> _player;          // the competitor object of the player
    Handle<Object> _rivalsParent;    // where the rivals' objects are made

    struct Rival {
        Handle<Object> object;
        float followers = 0.0f;
    };
    const std::vector<Rival>& rivals() const { return rivals_; }

protected:
    void OnFirstFrame() override;

private:
    void AddPlayer();
    void AddRivals();
    std::string NewName();
    void Grow();
    void ShowPlayerFollowers(float followers);

    std::vector<Rival> rivals_;
};

}  // namespace Zorvikon::Glowpost
