// A slider showing how far a moving point has come towards an end point: it starts empty
// at the distance between them and fills as they close in, while the game is played.
#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/single_instance.h"

namespace Zorvikon {

class Object;
class Slider;
class Transform;

class View_LevelSlider : public Component {
public:
    enum class CompareAxis : std::int32_t { X = 0, Y = 1, Z = 2, All = 3 };

    // The first live one; a later one removes itself (its component only).
    static inline SingleInstance<View_LevelSlider> instance;

    // Authored or set at run time.
    CompareAxis _axisToComapre = CompareAxis::All;
    Handle<Object> _start;  // the moving point
    Handle<Object> _end;    // the goal
    bool _updateSlider = true;

    // Each restarts the range from the distance at that moment.
    void SetStartTransform(Transform* newStart);
    void SetEndTransform(Transform* newEnd);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool Ready() const;
    float Distance() const;
    void StartSlider();
    void UpdateSlider();

    Handle<Slider> _levelSlider;
};

}  // namespace Zorvikon
