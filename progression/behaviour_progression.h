// A named, saved counter of progress (a 64-bit total) and the level its thresholds give it:
// an experience bar, a collection count, a building's upgrade level.
//
// Saved: the total under SAVE_KEY + _id, as a 64-bit value ("_lowBits", "_highBits").
//
// The level starts at 0 when the component is created, so the first count of the level
// (the load on the first frame, or the first change) registers a level-up to the level the
// total gives: the level-up actions learn every progression's level once per run. Later a
// change registers one level-up whenever the level rises, however many levels it gained.
// Every change raises the engine's OnProgressUpdate (see manager_progression.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/component.h"

namespace Zorvikon::Progression {

class Data_LevelProgressList;

class Behaviour_Progression : public Component {
public:
    std::string _id;
    std::string SAVE_KEY;
    bool _autoLoad = true;  // load the saved total on the first frame (or the first change before it)
    bool _autoSave = true;  // save the total after every AddProgress
    std::shared_ptr<const Data_LevelProgressList> _dataProgress;  // without it the counter has no levels
    std::int64_t _totalProgress = 0;  // replaced by the saved total when loading
    int _progressLevel = 1;           // 0 once created, until the level is first counted

    const std::shared_ptr<const Data_LevelProgressList>& data() const { return _dataProgress; }
    const std::string& id() const { return _id; }
    int progressLevel() const { return _progressLevel; }
    std::int64_t currentProgressInLevel() const;
    std::int64_t remainProgressInLevel() const;
    std::int64_t nextLevelProgressRequired() const;
    // A list is set, it has a cap and the level has reached it: the total grows no more.
    bool isOnLevelCap() const;

    // Ignored at the cap. Negative amounts lower the total; the total stops at the int64
    // limits instead of wrapping.
    void AddProgress(std::int64_t amount);
    void AddProgress(int amount) { AddProgress(static_cast<std::int64_t>(amount)); }
    // Nothing is counted again until the next change.
    void SetDataProgress(std::shared_ptr<const Data_LevelProgressList> data) { _dataProgress = std::move(data); }
    // Back to a total of 0, saved; the level drops without a level-up.
    void ResetProgress();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    std::string REAL_SAVE_KEY() const { return SAVE_KEY + _id; }
    void LoadProgress();
    void SaveProgress();
    void UpdateCurrentProgressLevel();
    void RegisterProgressUpdate();
    void RegisterLevelUp();

    bool loaded_ = false;
    bool levelCounted_ = false;
    bool warnedOfList_ = false;
};

}  // namespace Zorvikon::Progression
