// The level bar's fill, readout and level-up sequence.
#include "game/view_level_bar.h"

#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/followers.h"
#include "game/view_registration.h"

namespace Zorvikon::Glowpost {

void View_GLP_LevelBar::OnCreated() { _slider = GetComponent<Slider>(); }

Slider* View_GLP_LevelBar::slider() const { return _slider.Get(); }

void View_GLP_LevelBar::OnEnabled()
{
    RegisterAtEndOfFrame(*this, OnProgressUpdate, FloatChannel::ValueCallback(this, &View_GLP_LevelBar::UpdateSlider));
}

void View_GLP_LevelBar::OnFirstFrame()
{
    // The level has to be known before the fill is shown, because SetShown writes no readout while
    // the level is 0.
    TurnToCurrentLevel();
    SetShown(_currentProgress ? _currentProgress->Value() : 0.0f);
}

void View_GLP_LevelBar::OnDisabled()
{
    tween_.Kill();
    wait_.Kill();
    // The killed tween and wait can no longer clear this flag, and left set it would make
    // UpdateSlider ignore the channel after the next enabling.
    levelingUp_ = false;
}

void View_GLP_LevelBar::UpdateSlider(float /*currentProgress*/)
{
    // One wait at a time: when it ends it reads the latest fill, however many came meanwhile.
    if (levelingUp_ || wait_.IsActive()) return;
    wait_ = Tweens::DelayedCall(*this, _delay, [this] { Follow(); }).SetUpdate(true);
}

void View_GLP_LevelBar::Follow()
{
    const Manager_GLP_Followers* followers = _followers.Get();
    // A jump from level 3 to 5 plays one level-up, not two, because the turn reads the manager's
    // current level.
    if (followers && followers->progressLevel() > shownLevel_) {
        ShowLevelUp();
        return;
    }
    TweenTo(_currentProgress ? _currentProgress->Value() : 0.0f, _tweenTime);
}

void View_GLP_LevelBar::ShowLevelUp()
{
    levelingUp_ = true;
    // With the default times the bar fills in 0.4 * 0.6 = 0.24 seconds and holds for 0.35. Raises
    // in between are ignored by UpdateSlider; the Follow at the end catches up with them.
    TweenTo(1.0f, _tweenTime * 0.6f, [this] {
        wait_ = Tweens::DelayedCall(*this, _fullHold, [this] {
            TurnToCurrentLevel();
            SetShown(0.0f);
            // Cleared before Follow, which may find yet another level and set the flag again;
            // clearing it afterwards would undo that.
            levelingUp_ = false;
            Follow();
        }).SetUpdate(true);
    });
}

void View_GLP_LevelBar::TurnToCurrentLevel()
{
    const Manager_GLP_Followers* followers = _followers.Get();
    if (!followers || !_maxProgress) {
        Log::Warning("\"" + Name() + "\" has no followers manager or goal; the bar shows no level.");
        return;
    }
    shownLevel_ = followers->progressLevel();
    shownGoal_ = _maxProgress->Value();
    // Raised after level and goal are both stored, so a listener that reads them back gets the new
    // pair.
    if (onShownGoal) onShownGoal->Raise(shownGoal_);
}

void View_GLP_LevelBar::TweenTo(float fill, float seconds, std::function<void()> then)
{
    Slider* slider = _slider.Get();
    if (!slider) {
        Log::Warning("\"" + Name() + "\" has no slider; the level bar stays.");
        return;
    }
    // Stopped where it is, so the new tween starts from the value on screen.
    tween_.Kill();
    // Each step goes through SetShown, so the fill and the readout move together.
    tween_ = Tweens::Float(*slider, slider->Value(), fill, seconds, [this](float value) { SetShown(value); })
                 .SetUpdate(true);
    if (then) tween_.OnComplete(std::move(then));
}

void View_GLP_LevelBar::SetShown(float fill)
{
    // A NaN would pass through the clamp below and reach the readout, so it is shown as an empty
    // bar.
    const float shown = std::isnan(fill) ? 0.0f : fill;
    if (Slider* slider = _slider.Get()) slider->SetValue(shown);
    Text* readout = _readout.Get();
    if (!readout || shownLevel_ <= 0) return;
    // The progress is worked out from the fill on screen and the goal shown, not from the manager:
    // a fill of 0.333 with goal 300 gives 99.9, shown as 100/300.
    const double progress = std::round(static_cast<double>(std::clamp(shown, 0.0f, 1.0f)) * shownGoal_);
    // The fill moves every frame of a tween, the readout only when a whole number turns.
    const Readout now{readout, shownLevel_, shownGoal_, progress, _showLevel};
    // The remembered text pointer starts as null, so the first call always writes; a change of
    // widget, level or goal also forces a new text.
    if (now == readout_) return;
    readout_ = now;
    const std::string level = _showLevel ? "Lv " + DisplayNumber(shownLevel_) + "  \u00b7  " : "";
    readout->text = level + DisplayNumber(progress) + "/" + DisplayNumber(shownGoal_);
}

}  // namespace Zorvikon::Glowpost
