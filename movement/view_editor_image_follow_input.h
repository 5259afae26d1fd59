// A marker that shows where the player points: an image on its object that appears while
// the mouse's left button (or, with `_useTouchInput`, the first finger) is down, and whose
// element follows the pointer (or that finger) every frame.
#pragma once

#include "engine/component.h"

namespace Zorvikon {

class Image;

class View_EditorImageFollowInput : public Component {
public:
    bool _useTouchInput = false;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void MoveTo(glm::vec2 screenPosition);

    Handle<Image> _uiImage;
};

}  // namespace Zorvikon
