// A pulse: a copy of a UI picture grows and fades out over it, then goes away. Each Play
// makes a new copy, so quick presses overlap; the original is never touched.
#pragma once

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class Image;
class Object;

class View_ScaleFadeUIImage : public Component {
public:
    float _animationTime = 0.5f;  // seconds of game time
    glm::vec3 _targetScale{2.0f, 2.0f, 2.0f};
    // The picture to copy (its rect transform, image and scale), and an image whose colour
    // the copy takes instead of the original's.
    Handle<Object> _cloneTarget;
    Handle<Image> _imgColorReference;

    void Play();
};

}  // namespace Zorvikon
