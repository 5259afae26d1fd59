// The fill, level-up and follower rules, and their saved entries.
#include "game/followers.h"

#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/log.h"
#include "game/likes.h"
#include "game/view_registration.h"

namespace Zorvikon::Glowpost {
namespace {

// Turns progress likes into a bar fill and a full bar into a new level with followers. An added
// like refreshes the fill, then checks for completion, then announces whatever fill is left. The
// numbers live in shared variables, while the level is kept here and saved along with the
// followers. Variables and channels may be absent: a missing variable reads as 0 and a missing
// channel is skipped.
float ValueOf(const std::shared_ptr<FloatVariable>& variable) { return variable ? variable->Value() : 0.0f; }

void Set(const std::shared_ptr<FloatVariable>& variable, float value)
{
    if (variable) variable->SetValue(value);
}

void Raise(const std::shared_ptr<FloatChannel>& channel, float value)
{
    if (channel) channel->Raise(value);
}

}  // namespace

void Manager_GLP_Followers::OnEnabled()
{
    // Registered at the end of the frame, so the first-frame initialisation runs unobserved.
    RegisterAtEndOfFrame(*this, OnAddLike, FloatChannel::Callback(this, &Manager_GLP_Followers::UpdateProgress));
    RegisterAtEndOfFrame(*this, OnUpgrade, IntChannel::ValueCallback(this, static_cast<void (Manager_GLP_Followers::*)(int)>(&Manager_GLP_Followers::UpdateMaxValue)));
}

void Manager_GLP_Followers::OnFirstFrame() { Initialize(); }

void Manager_GLP_Followers::Initialize()
{
    // The level comes first because the goal is a multiple of it.
    LoadLevel();
    // The goal of the loaded level comes before the first fill: measured against an authored
    // goal, saved progress likes could complete a level here and be paid out again.
    UpdateMaxValue();
    // Only an added like completes a level, so the first fill is shown, not checked.
    UpdateFill();
    Raise(OnProgressUpdate, ValueOf(_currentProgress));
    LoadFollowers();
}

void Manager_GLP_Followers::UpdateMaxValue()
{
    _followersToGain = ValueOf(_followersToGainBase) * static_cast<float>(_progressLevel);
    // The goal grows linearly: a base of 50 gives 50 at level 1 and 150 at level 3.
    Set(_maxProgress, ValueOf(_maxProgressBase) * static_cast<float>(_progressLevel));
    Raise(OnMaxValueUpdate, ValueOf(_maxProgress));
}

void Manager_GLP_Followers::UpdateMaxValue(int /*currentIndex*/) { UpdateMaxValue(); }

void Manager_GLP_Followers::UpdateProgress()
{
    UpdateFill();
    CheckProgressCompletion();
    Raise(OnProgressUpdate, ValueOf(_currentProgress));
}

void Manager_GLP_Followers::UpdateFill()
{
    Manager_GLP_Likes* likes = Manager_GLP_Likes::instance.Get(*this);
    if (!likes) Log::Warning("\"" + Name() + "\" found no likes manager; the progress counts as 0.");
    float progressLikes = likes ? static_cast<float>(likes->progressLikes()) : 0.0f;
    float fill = progressLikes / ValueOf(_maxProgress);
    Set(_currentProgress, std::isnan(fill) ? 0.0f : fill);
}

void Manager_GLP_Followers::CheckProgressCompletion()
{
    if (!(ValueOf(_currentProgress) >= 1.0f)) return;
    Set(_currentProgress, 0.0f);
    // Stops at the largest int, since incrementing past it would be undefined.
    if (_progressLevel < std::numeric_limits<int>::max()) ++_progressLevel;
    SaveLevel();
    UpdateMaxValue();
    // UpdateMaxValue has just recomputed the grant for the new level: with a base of 10, going
    // from level 1 to 2 adds 20, not 10.
    AddFollowers(_followersToGain);
    if (OnConversionButtonDown) OnConversionButtonDown->Raise();
}

void Manager_GLP_Followers::AddFollowers(float amount)
{
    Set(_numberOfFollowers, ValueOf(_numberOfFollowers) + amount);
    SaveFollowers();
    Raise(OnGainFollowers, ValueOf(_numberOfFollowers));
}

void Manager_GLP_Followers::SaveLevel() { engine().settings().SetInt(LEVEL_SAVE_KEY, _progressLevel); }

void Manager_GLP_Followers::LoadLevel()
{
    _progressLevel = engine().settings().GetIntInRange(LEVEL_SAVE_KEY, 1, 1, std::numeric_limits<int>::max());
}

void Manager_GLP_Followers::SaveFollowers()
{
    engine().settings().SetFloat(FOLLOWERS_SAVE_KEY, ValueOf(_numberOfFollowers));
}

void Manager_GLP_Followers::LoadFollowers()
{
    AddFollowers(engine().settings().GetFloatInRange(FOLLOWERS_SAVE_KEY, 0.0f, 0.0f, std::numeric_limits<float>::max()));
}

}  // namespace Zorvikon::Glowpost
