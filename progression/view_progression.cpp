/*
 * Turns the state of one progression into a slider position, an image fill or a text. Updates from
 * the manager arrive for every progression and are filtered by id; a match leads to a full redraw
 * from the progression's current numbers, so no update has to carry a value. The redraw works out
 * the fraction and the totals once and hands them to the one output the mode selects. An output
 * whose widget is absent does nothing.
 */
#include "progression/view_progression.h"

#include <string>

#include "core/extension_component.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "progression/behaviour_progression.h"
#include "progression/manager_progression.h"
#include "progression/saturating_int64.h"

namespace Zorvikon::Progression {
namespace {

// Every digit and no separator, even past what a double holds exactly.
std::string Shown(std::int64_t value) { return std::to_string(value); }

}  // namespace

void View_Progression::OnCreated() { GetReferences(); }

void View_Progression::GetReferences()
{
    _text = GetComponent<Text>();
    _slider = GetComponent<Slider>();
    _image = GetComponent<Image>();
}

void View_Progression::OnEnabled()
{
    // Listening lasts for one enabled period, so each enabling has to add the listener again.
    KeepUntilDisabled(Manager_Progression::Of(engine()).OnProgressUpdate.Add({this, &View_Progression::TryToUpdate}));
}

void View_Progression::OnFirstFrame()
{
    Extension_Component::DoOnNextFrame(*this, [this] { UpdateProgression(); });
}

void View_Progression::TryToUpdate(Behaviour_Progression& progression)
{
    const Behaviour_Progression* shown = _progression.Get();
    // Until a progression is held, the authored id picks one, and the first match is adopted. From
    // then on the held progression's own id decides, and the authored id counts again only if that
    // progression is gone.
    if (!shown) {
        if (progression.id() != _progressionId) return;
        _progression = progression;
    } else if (progression.id() != shown->id()) {
        return;
    }
    // Ids are compared, not objects, so an update from another object with the same id also lands
    // here. The redraw still reads the held progression.
    UpdateProgression();
}

void View_Progression::UpdateProgression()
{
    const Behaviour_Progression* progression = _progression.Get();
    if (!progression) return;
    const std::int64_t current = progression->currentProgressInLevel();
    const std::int64_t remain = progression->remainProgressInLevel();
    const std::int64_t total = SaturatingAdd(current, remain);
    // The zero test avoids dividing 0 by 0. With 30 made and 70 remaining the fraction is 0.3; the
    // division is done in doubles and narrowed only at the end.
    const float fraction = total == 0 ? 0.0f : static_cast<float>(static_cast<double>(current) / static_cast<double>(total));
    switch (_exhibitionMode) {
    case ExhibitionMode::Slider: UpdateSlider(fraction); break;
    case ExhibitionMode::Image: UpdateImage(fraction); break;
    case ExhibitionMode::TextRemaining: ShowText(Shown(remain)); break;
    case ExhibitionMode::TextCurrent:
        ShowText(_currentAsLevel ? Shown(progression->progressLevel()) : Shown(current));
        break;
    case ExhibitionMode::TextRemainingAndTotal: ShowText(Shown(remain) + " / " + Shown(total)); break;
    case ExhibitionMode::TextCurrentAndTotal: ShowText(Shown(current) + " / " + Shown(total)); break;
    }
}

void View_Progression::UpdateSlider(float fraction)
{
    Slider* slider = _slider.Get();
    if (!slider) return;
    // A rise still running would write over what is shown next.
    sliderTween_.Kill();
    const float from = slider->Value();
    // A new level typically lands here: a slider at 0.9 that should show 0.1 jumps there, and the
    // next rise starts from 0.1.
    if (from > fraction) {
        slider->SetValue(fraction);
        return;
    }
    // Tied to the slider: it stops once the slider is gone.
    sliderTween_ = Tweens::Float(*slider, from, fraction, SLIDER_RISE_SECONDS,
                                 [slider](float value) { slider->SetValue(value); });
}

void View_Progression::UpdateImage(float fraction)
{
    if (Image* image = _image.Get()) image->SetFillAmount(fraction);
}

void View_Progression::ShowText(const std::string& shown)
{
    if (Text* text = _text.Get()) text->text = shown;
}

}  // namespace Zorvikon::Progression
