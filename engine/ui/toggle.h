// An on/off control flipped by a click; its checkmark graphic is shown while it is on.
#pragma once

#include "engine/callback_list.h"
#include "engine/handle.h"
#include "engine/ui/selectable.h"

namespace Zorvikon {

class Graphic;

class Toggle : public Selectable {
public:
    WiredEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Runs onValueChanged when the state really changes.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    // Enabled while on, disabled while off.
    void SetCheckmark(Graphic* checkmark);
    Graphic* Checkmark() const;

protected:
    void OnClick() override { SetIsOn(!isOn_); }

private:
    void Set(bool isOn, bool notify);
    void ShowCheckmark();

    bool isOn_ = false;
    Handle<Graphic> checkmark_;
};

}  // namespace Zorvikon
