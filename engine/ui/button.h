// A control that runs its click callbacks when pressed and released by a finger.
#pragma once

#include "engine/callback_list.h"
#include "engine/ui/selectable.h"

namespace Zorvikon {

class Button : public Selectable {
public:
    WiredEvent<> onClick;

protected:
    void OnClick() override { onClick.Invoke(); }
};

}  // namespace Zorvikon
