// Followers and progress levels: the bar's fill from the progress likes, the level-up that
// grants followers and asks for the conversion of the progress likes into coins.
#pragma once

#include <memory>
#include <string_view>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/variable.h"

namespace Zorvikon::Glowpost {

class Manager_GLP_Followers : public Component {
public:
    static constexpr std::string_view LEVEL_SAVE_KEY = "ProgressLvl";
    static constexpr std::string_view FOLLOWERS_SAVE_KEY = "NumberOfFollowers";

    // Authored in the scene: the shared variables and the channels of the selfie loop.
    std::shared_ptr<FloatVariable> _numberOfFollowers;
    std::shared_ptr<FloatVariable> _maxProgress;
    std::shared_ptr<FloatVariable> _currentProgress;
    std::shared_ptr<FloatVariable> _maxProgressBase;
    std::shared_ptr<FloatVariable> _followersToGainBase;
    std::shared_ptr<IntChannel> OnUpgrade;
    std::shared_ptr<FloatChannel> OnAddLike;
    std::shared_ptr<VoidChannel> OnConversionButtonDown;
    std::shared_ptr<FloatChannel> OnGainFollowers;
    std::shared_ptr<FloatChannel> OnMaxValueUpdate;
    std::shared_ptr<FloatChannel> OnProgressUpdate;

    int progressLevel() const { return _progressLevel; }
    float followersToGain() const { return _followersToGain; }

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    void Initialize();
    void UpdateMaxValue();
    void UpdateMaxValue(int currentIndex);
    void UpdateProgress();
    void UpdateFill();
    void CheckProgressCompletion();
    void AddFollowers(float amount);
    void SaveLevel();
    void LoadLevel();
    void SaveFollowers();
    void LoadFollowers();

    float _followersToGain = 0.0f;
    int _progressLevel = 1;
};

}  // namespace Zorvikon::Glowpost
