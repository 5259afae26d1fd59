/*
 * Moves the object's element to the mouse or the first finger each frame, switching its image on
 * at a press and off at a release. The image is looked up once, on the first frame; without one
 * the element still follows the input. Until the first press or release the image stays as the
 * scene set it.
 */
#include "movement/view_editor_image_follow_input.h"

#include "engine/input/touch_input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zorvikon {

void View_EditorImageFollowInput::OnFirstFrame()
{
    _uiImage = GetComponent<Image>();
    if (!_uiImage) Log::Warning("The marker \"" + object().Name() + "\" has no image to show.");
}

void View_EditorImageFollowInput::MoveTo(glm::vec2 screenPosition)
{
    if (RectTransform* rect = GetComponent<RectTransform>()) rect->MovePivotTo(screenPosition);
}

void View_EditorImageFollowInput::OnFrame()
{
    Image* image = _uiImage.Get();
    if (!_useTouchInput) {
        if (image && TouchInput::Of(engine()).GetMouseButtonDown(0)) image->SetEnabled(true);
        if (image && TouchInput::Of(engine()).GetMouseButtonUp(0)) image->SetEnabled(false);
        MoveTo(TouchInput::Of(engine()).MousePosition());
        return;
    }
    const std::vector<Finger>& fingers = TouchInput::Of(engine()).Fingers();
    // With no finger to follow, the marker stays where the last one left it.
    if (fingers.empty()) return;
    const Finger& first = fingers.front();
    if (image && first.Down) image->SetEnabled(true);
    if (image && first.Up) image->SetEnabled(false);
    MoveTo(first.ScreenPosition);
}

}  // namespace Zorvikon
