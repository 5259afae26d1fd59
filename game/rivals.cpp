// Adding the player and the rivals to the ranking, and growing the rivals.
#include "game/rivals.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "progression/manager_ranking.h"
#include "visuals/view_color_changer.h"

namespace Zorvikon::Glowpost {
namespace {

// Index 3 with "Name" gives "GLP_Rival_3_Name". The index is the rival's identity between runs, so
// reordering the starting ladder leaves the saved names and followers at their old positions.
std::string RivalKey(std::size_t index, const char* field)
{
    return std::string(Behaviour_GLP_Rivals::SAVE_KEY_PREFIX) + std::to_string(index) + "_" + field;
}

// A name the ladder does not hold yet, when the list has one to give.
constexpr int kNameTries = 20;

}  // namespace

void Behaviour_GLP_Rivals::OnFirstFrame()
{
    Setup();
    // AddPlayer and AddRivals use the ranking without testing it, so this check has to come before
    // both.
    if (!Manager_Ranking::instance.Get(*this)) {
        Log::Warning("\"" + Name() + "\" found no ranking for the rivals.");
        return;
    }
    AddPlayer();
    AddRivals();
    CallRepeating("GrowRivals", _updateInterval, _updateInterval, [this] { Grow(); });
}

// Without a player object the rivals are ranked alone; without a followers variable the player is
// added but gets no score from here.
void Behaviour_GLP_Rivals::AddPlayer()
{
    Object* player = _player.Get();
    if (!player) return;
    Manager_Ranking::instance.Get(*this)->AddCompetitor(&player->transform());
    if (!_playerFollowers) return;
    // Placed at once, and again whenever the followers change (the callback dies with us).
    _playerFollowers->Changed().Register(FloatChannel::ValueCallback(this, &Behaviour_GLP_Rivals::ShowPlayerFollowers));
    ShowPlayerFollowers(_playerFollowers->Value());
}

// Looks up the player and the ranking anew on each change, since either may be gone by the time
// the followers change.
void Behaviour_GLP_Rivals::ShowPlayerFollowers(float followers)
{
    Object* player = _player.Get();
    if (Manager_Ranking* ranking = Manager_Ranking::instance.Get(*this); ranking && player)
        ranking->UpdateCompetitorScore(&player->transform(), followers);
}

// Draws up to kNameTries names and stops at the first that no rival added so far bears. If they
// are all taken the last draw is kept, so a short name list yields duplicates instead of an
// endless loop.
std::string Behaviour_GLP_Rivals::NewName()
{
    std::string name;
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        name = GetRandomName();
        const bool taken = std::any_of(rivals_.begin(), rivals_.end(), [&](const Rival& rival) {
            return rival.object && rival.object->Name() == name;
        });
        if (!taken) break;
    }
    return name;
}

void Behaviour_GLP_Rivals::AddRivals()
{
    SettingsStore& settings = engine().settings();
    Manager_Ranking& ranking = *Manager_Ranking::instance.Get(*this);
    for (std::size_t i = 0; i < _startingFollowers.size(); ++i) {
        std::string name = settings.GetString(RivalKey(i, "Name"));
        // A new name is saved at once, so the next run finds it and draws no other.
        if (name.empty()) {
            name = NewName();
            settings.SetString(RivalKey(i, "Name"), name);
        }
        float followers = settings.GetFloat(RivalKey(i, "Followers"), _startingFollowers[i]);
        // A saved value that is NaN, infinite or negative falls back to the starting one; NaN
        // would otherwise survive each growth and be saved again.
        if (!std::isfinite(followers) || followers < 0.0f) followers = _startingFollowers[i];

        Object& object = engine().CreateObject(name, _rivalsParent.Get());
        object.AddComponent<ColorChanger::View_ColorChanger>()._getRandomColor = true;
        // One entry is pushed per pass with no skips, so rivals_[i] matches the save keys of index
        // i, which Grow relies on.
        rivals_.push_back({object, followers});
        if (Manager_Ranking::Entry entry = ranking.AddCompetitor(&object.transform())) {
            if (!name.empty()) entry->ChangeName(name);
        }
        ranking.UpdateCompetitorScore(&object.transform(), std::floor(followers));
    }
}

void Behaviour_GLP_Rivals::Grow()
{
    Manager_Ranking* ranking = Manager_Ranking::instance.Get(*this);
    for (std::size_t i = 0; i < rivals_.size(); ++i) {
        Rival& rival = rivals_[i];
        // The rates are per second, hence the factor. With the defaults a rival at 200000 gains
        // 0.25 + 4 = 4.25 per interval, one at 40 about 0.2508, so its ranked score moves roughly
        // every fourth time.
        rival.followers += (_growthPerSecond + rival.followers * _growthShare) * _updateInterval;
        // Saved unrounded, and even when the object or the ranking is gone; saving the floored
        // score would wipe out gains below one.
        engine().settings().SetFloat(RivalKey(i, "Followers"), rival.followers);
        if (Object* object = rival.object.Get(); object && ranking)
            ranking->UpdateCompetitorScore(&object->transform(), std::floor(rival.followers));
    }
}

}  // namespace Zorvikon::Glowpost
