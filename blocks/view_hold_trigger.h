// Shows a hold trigger's countdown on the widgets of its object, by its exhibition mode:
// a slider of the time remaining over the whole (1 at the start), an image filled by the
// time done over the whole (empty again at completion with `_fullIsEmpty`), the seconds
// remaining, or the seconds remaining over the whole time. A whole time of 0 or less
// shows as completed. The modes that show the time done show nothing.
#pragma once

#include "core/exhibition_mode.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class Behaviour_HoldTrigger;
class Image;
class Slider;
class Text;

class View_HoldTrigger : public Component {
public:
    ExhibitionMode _exhibitionMode = ExhibitionMode::Slider;
    bool _fullIsEmpty = false;
    Handle<Behaviour_HoldTrigger> _holdTrigger;

    void UpdateTimer();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override { UpdateTimer(); }

private:
    Handle<Text> _text;
    Handle<Slider> _slider;
    Handle<Image> _image;
};

}  // namespace Zorvikon
