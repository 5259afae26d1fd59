/*
 * Measures progress as a negated distance, so that a shrinking gap raises the slider's value
 * towards zero. StartSlider fixes the range once the slider and both points exist, and runs again
 * whenever a setter replaces a point; UpdateSlider then moves only the value. Both test Ready
 * first, because Distance uses the two point handles unchecked.
 */
#include "scenes/view_level_slider.h"

#include <cmath>

#include "core/extension_component.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"

namespace Zorvikon {

void View_LevelSlider::OnCreated()
{
    View_LevelSlider* existing = instance.Get(*this);
    // A holder already marked for destruction does not block a new one. The early return also
    // leaves _levelSlider unset, so Ready stays false for the rejected component.
    if (existing && existing != this && !existing->IsPendingDestroy()) {
        engine().Destroy(*this);
        return;
    }
    instance = this;
    _levelSlider = GetComponent<Slider>();
}

void View_LevelSlider::OnFirstFrame()
{
    // At the end of the frame, after the level's own objects have set the points.
    Extension_Component::DoOnNextFrame(*this, [this] { StartSlider(); });
}

void View_LevelSlider::OnFrame() { UpdateSlider(); }

void View_LevelSlider::SetStartTransform(Transform* newStart)
{
    _start = newStart ? Handle<Object>(newStart->object()) : Handle<Object>();
    StartSlider();
}

void View_LevelSlider::SetEndTransform(Transform* newEnd)
{
    _end = newEnd ? Handle<Object>(newEnd->object()) : Handle<Object>();
    StartSlider();
}

bool View_LevelSlider::Ready() const { return _levelSlider && _start && _end; }

float View_LevelSlider::Distance() const
{
    const glm::vec3 start = _start->transform().Position();
    const glm::vec3 end = _end->transform().Position();
    switch (_axisToComapre) {
    case CompareAxis::X: return std::abs(start.x - end.x);
    case CompareAxis::Y: return std::abs(start.y - end.y);
    case CompareAxis::Z: return std::abs(start.z - end.z);
    // All leaves the switch and takes the straight-line distance over three axes.
    case CompareAxis::All: break;
    }
    return glm::distance(start, end);
}

void View_LevelSlider::StartSlider()
{
    if (!Ready()) return;
    const float distance = Distance();
    Slider& slider = *_levelSlider.Get();
    // With a starting gap of 50 the range is -50 to 0 and the value -50; at a gap of 20
    // UpdateSlider writes -20, which is 60 percent full.
    slider.SetMaxValue(0.0f);
    slider.SetMinValue(-distance);
    slider.SetValue(-distance);
}

void View_LevelSlider::UpdateSlider()
{
    const GameManager* game = GameManager::instance.Get(*this);
    if (!_updateSlider || !game || game->gameState != GameState::Play || !Ready()) return;
    _levelSlider->SetValue(-Distance());
}

}  // namespace Zorvikon
