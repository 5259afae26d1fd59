/*
 * Steps some renderers through a list of colours by a chain of calls: ChangeColor picks a colour,
 * starts the tweens, and on completion books itself again after the wait. In order,
 * `_currentColorID` is the position of the colour to come, and `_currentColor` is the one last
 * picked.
 */
#include "visuals/behaviour_material_color_tween.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"

namespace Zorvikon {

void Behaviour_MaterialColorTween::OnFirstFrame()
{
    if (_startChangeOnStart) ChangeColor();
}

bool Behaviour_MaterialColorTween::PickColor(Color& picked)
{
    const int count = static_cast<int>(_colors.size());
    if (count == 0) {
        Log::Warning("\"" + object().Name() + "\" has no colours to change to.");
        return false;
    }
    if (!_randomize) {
        // After the last of three colours the position is 3, which begins again at 0.
        if (_currentColorID < 0 || _currentColorID >= count) _currentColorID = 0;
        picked = _colors[static_cast<std::size_t>(_currentColorID)];
        return true;
    }
    // Drawing again until it differs would never end with a single colour: draw among
    // those that differ, and take any when none does.
    std::vector<Color> others;
    for (const Color& color : _colors)
        if (!ApproximatelyEqual(color, _currentColor)) others.push_back(color);
    const std::vector<Color>& pool = others.empty() ? _colors : others;
    picked = pool[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(pool.size())))];
    return true;
}

void Behaviour_MaterialColorTween::ChangeColor()
{
    Color picked;
    if (!PickColor(picked)) return;
    _currentColor = picked;
    // Only the last tween started is kept, so several renderers still lead to one next call, not
    // one each.
    Tween last;
    for (const Handle<MeshRenderer>& renderer : _renderers)
        if (MeshRenderer* alive = renderer.Get())
            last = Tweens::Value<Color>(*alive, alive->material.color, picked, _tweenTime,
                                        [alive](Color color) { alive->material.color = color; })
                       .SetEase(_tweenEase);
    _currentColorID += 1;
    if (!last.IsActive()) {
        Log::Warning("\"" + object().Name() + "\" has no renderer to change the colour of; it stops.");
        return;
    }
    _tween = last;
    // With three colours the position reaches 3 once the third tween starts; without `_loop` no
    // next call is booked.
    if (!_randomize && _currentColorID >= static_cast<int>(_colors.size())) {
        if (!_loop) return;
        _currentColorID = 0;
    }
    // The tweens are tied to the renderers, so this component may be gone when they end; the
    // handle tells.
    _tween.OnComplete([self = Handle<Behaviour_MaterialColorTween>(this)] {
        if (Behaviour_MaterialColorTween* alive = self.Get())
            alive->CallLater("ChangeColor", alive->_waitTime, [alive] { alive->ChangeColor(); });
    });
}

}  // namespace Zorvikon
