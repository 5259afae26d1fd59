// Shows a progression: as a slider, a filled image or a text, by its exhibition mode.
//
// The widgets are the ones on its own object (a Text, a Slider, an Image; absent ones stay
// empty). It follows the engine's progression updates for its progression, the one set or
// the first to update with `_progressionId`, and shows it once more at the end of its
// first frame. By mode:
// - Slider: the fraction made of the level, current / (current + remain). A fall is shown
//   at once, a rise over 0.1 seconds, always from the value on screen.
// - Image: the same fraction as the fill amount.
// - TextRemaining: what remains; TextCurrent: what was made, or the level with
//   `_currentAsLevel`; TextRemainingAndTotal: "remain / total"; TextCurrentAndTotal:
//   "current / total", the total being current + remain.
// A level with nothing to make (current + remain is 0) shows an empty slider or image.
// Numbers are written as plain integers, without separators or abbreviations.
#pragma once

#include <cstdint>
#include <string>

#include "core/exhibition_mode.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/tween/tween.h"

namespace Zorvikon {
class Image;
class Slider;
class Text;
}  // namespace Zorvikon

namespace Zorvikon::Progression {

class Behaviour_Progression;

class View_Progression : public Component {
public:
    static constexpr float SLIDER_RISE_SECONDS = 0.1f;

    ExhibitionMode _exhibitionMode = ExhibitionMode::Slider;
    bool _currentAsLevel = false;
    std::string _progressionId;
    Handle<Behaviour_Progression> _progression;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    void GetReferences();
    void TryToUpdate(Behaviour_Progression& progression);
    void UpdateProgression();
    void UpdateSlider(float fraction);
    void UpdateImage(float fraction);
    void ShowText(const std::string& shown);

    Handle<Text> _text;
    Handle<Slider> _slider;
    Handle<Image> _image;
    Tween sliderTween_;
};

}  // namespace Zorvikon::Progression
