// The level bar as a player reads it: the fill follows the progress after a short delay, the
// readout says "Lv 3 · 100/300", and a level-up is shown in order: the bar fills to the end
// on the old level's scale, holds a moment full, then the readout and the markers turn to
// the new level and the bar starts again from 0.
//
// The markers take their goal from `onShownGoal` rather than from the manager's goal, so
// they switch with the bar and not while it is still full; so can any other text of the
// level (a value-less listener of it hears each turn).
#pragma once

#include <memory>

#include "engine/channel.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/tween/tween.h"
#include "engine/variable.h"

namespace Zorvikon {
class Slider;
class Text;
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

class Manager_GLP_Followers;

class View_GLP_LevelBar : public Component {
public:
    // Authored in the scene.
    float _delay = 0.2f;       // real seconds before the bar follows a new fill
    float _tweenTime = 0.4f;   // seconds of a fill tween
    float _fullHold = 0.35f;   // real seconds the full bar holds at a level-up
    std::shared_ptr<FloatVariable> _currentProgress;  // the fill, 1 for a full bar
    std::shared_ptr<FloatVariable> _maxProgress;      // the current level's goal
    std::shared_ptr<FloatChannel> OnProgressUpdate;
    Handle<Manager_GLP_Followers> _followers;
    Handle<Text> _readout;
    bool _showLevel = true;  // "Lv 3  ·  " before the progress; off where another text names the level
    std::shared_ptr<FloatChannel> onShownGoal;        // the goal of the level shown

    Slider* slider() const;
    int shownLevel() const { return shownLevel_; }
    float shownGoal() const { return shownGoal_; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    void UpdateSlider(float currentProgress);
    void Follow();
    void ShowLevelUp();
    void TurnToCurrentLevel();
    void TweenTo(float fill, float seconds, std::function<void()> then = {});
    void SetShown(float fill);

    // What the readout was last built from.
    struct Readout {
        const Text* text = nullptr;
        int level = 0;
        float goal = 0.0f;
        double progress = -1.0;
        bool showLevel = true;
        bool operator==(const Readout&) const = default;
    };

    Handle<Slider> _slider;
    Readout readout_;
    Tween tween_;
    Tween wait_;
    bool levelingUp_ = false;
    int shownLevel_ = 0;
    float shownGoal_ = 0.0f;
};

}  // namespace Zorvikon::Glowpost
