// A saved fill bar for end-of-level rewards (a mystery box): values added to it fill it up
// to full, each change is saved and animated, and content hears whether an animation ended
// full or not.
#pragma once

#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/tween/tween.h"

namespace Zorvikon {

class Slider;
class Text;

class View_MysteryBox : public Component {
public:
    bool _updateOnStart = false;
    std::string SAVE_KEY;
    float _animTime = 0.25f;
    Handle<Slider> _slider;
    Handle<Text> _percentText;
    WiredEvent<> OnFull;
    WiredEvent<> OnNotFull;
    // Every animation starts here, whatever was shown before.
    float _startValue = 0.0f;
    float _targetValue = 0.0f;
    float _currentValue = 0.0f;

    float currentValue() const { return _currentValue; }
    float startValue() const { return _startValue; }
    float targetValue() const { return _targetValue; }

    // Fills by `amount`, up to full, then saves and animates.
    void AddValue(float amount);
    // Empties the saved fill; what is shown stays until the next animation.
    void Reset();
    void Load();
    void Save();
    void UpdateValue();

protected:
    void OnEnabled() override;

private:
    void CheckUpdateOnStart();
    void Show(float value);

    Tween animation_;
};

}  // namespace Zorvikon
