// Cycles the colour of some renderers: tweens them all to the next colour of a list (or to
// a random one that differs from the current), waits, and goes on. In order it stops after
// the last colour, or with `_loop` starts again at the first; at random it never stops.
//
// Guards: an empty list, or no renderer to tween, is a warning and nothing happens; a
// random pick with no colour unlike the current one takes the current one again; a change
// asked after the list ran out starts again at the first colour.
#pragma once

#include <vector>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"

namespace Zorvikon {

class MeshRenderer;

class Behaviour_MaterialColorTween : public Component {
public:
    bool _startChangeOnStart = false;
    bool _loop = false;
    bool _randomize = false;
    float _waitTime = 0.0f;
    float _tweenTime = 0.0f;
    Ease _tweenEase = Ease::Linear;
    std::vector<Handle<MeshRenderer>> _renderers;
    std::vector<Color> _colors;
    int _currentColorID = 0;
    Color _currentColor = Color::Clear();
    Tween _tween;

    void ChangeColor();

protected:
    void OnFirstFrame() override;

private:
    bool PickColor(Color& picked);
};

}  // namespace Zorvikon
