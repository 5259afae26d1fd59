/*
 * Keeps a running total and derives a level from it through a list of thresholds. Loading, adding
 * and resetting end the same way: the level is counted again, a rise goes to the manager as a
 * level-up, and then the progress update is registered, so the update comes with the new level in
 * place. The flag loaded_ keeps the automatic load from running after the total was loaded or
 * reset, and levelCounted_ tells OnCreated whether the level already comes from a count.
 */
#include "progression/behaviour_progression.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/saved_int64.h"
#include "progression/data_level_progress_list.h"
#include "progression/manager_progression.h"
#include "progression/saturating_int64.h"

namespace Zorvikon::Progression {

void Behaviour_Progression::OnCreated()
{
    // A change made before creation counted the level already.
    if (!levelCounted_) _progressLevel = 0;
}

void Behaviour_Progression::OnFirstFrame()
{
    // Skipped when an earlier change already loaded the total; a second load would register
    // another progress update.
    if (_autoLoad && !loaded_) LoadProgress();
}

std::int64_t Behaviour_Progression::currentProgressInLevel() const
{
    return _dataProgress ? _dataProgress->CurrentProgressInLevel(_progressLevel, _totalProgress) : _totalProgress;
}

std::int64_t Behaviour_Progression::remainProgressInLevel() const
{
    return _dataProgress ? _dataProgress->RemainProgressInLevel(_progressLevel, _totalProgress) : 0;
}

std::int64_t Behaviour_Progression::nextLevelProgressRequired() const
{
    // The part done plus the part left is the size of the level: 30 and 70 make 100. Without a
    // list nothing is left, so this equals the total.
    return SaturatingAdd(currentProgressInLevel(), remainProgressInLevel());
}

bool Behaviour_Progression::isOnLevelCap() const
{
    // A cap of 0 or below means no cap.
    return _dataProgress && _dataProgress->levelCap > 0 && _progressLevel >= _dataProgress->levelCap;
}

void Behaviour_Progression::AddProgress(std::int64_t amount)
{
    // The saved total first, or this change would be saved over it.
    if (_autoLoad && !loaded_) LoadProgress();
    // Tested after the load, because the load counts the level this reads. At the cap negative
    // amounts are dropped too, with nothing saved or announced.
    if (isOnLevelCap()) return;
    _totalProgress = SaturatingAdd(_totalProgress, amount);
    if (_autoSave) SaveProgress();
    UpdateCurrentProgressLevel();
    RegisterProgressUpdate();
}

void Behaviour_Progression::ResetProgress()
{
    // Counts as loaded, so a reset before the first frame is not followed by a load.
    loaded_ = true;
    _totalProgress = 0;
    SaveProgress();
    UpdateCurrentProgressLevel();
    RegisterProgressUpdate();
}

void Behaviour_Progression::LoadProgress()
{
    loaded_ = true;
    _totalProgress = GetInt64(engine().settings(), REAL_SAVE_KEY(), 0);
    UpdateCurrentProgressLevel();
    RegisterProgressUpdate();
}

void Behaviour_Progression::SaveProgress() { SetInt64(engine().settings(), REAL_SAVE_KEY(), _totalProgress); }

void Behaviour_Progression::UpdateCurrentProgressLevel()
{
    if (!_dataProgress) return;
    if (_dataProgress->LacksContinuation() && !warnedOfList_) {
        warnedOfList_ = true;
        Log::Warning("The progression \"" + _id +
                     "\" has a DOUBLE list without a last entry above 0; its levels stop at the end of the list.");
    }
    const int before = _progressLevel;
    // The new level is stored before the level-up is registered, since the actions read it from
    // the progression they are handed.
    _progressLevel = _dataProgress->LevelOf(_totalProgress);
    levelCounted_ = true;
    if (_progressLevel > before) RegisterLevelUp();
}

void Behaviour_Progression::RegisterProgressUpdate() { Manager_Progression::Of(engine()).RegisterProgressionUpdate(*this); }

void Behaviour_Progression::RegisterLevelUp() { Manager_Progression::Of(engine()).RegisterProgressionLevelUp(*this); }

}  // namespace Zorvikon::Progression
