// A text of the coins earned since the level started, between a prefix and a suffix.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class Text;

class View_EarnText : public Component {
public:
    bool _update = false;  // refreshed every frame
    bool _awake = true;    // refreshed when enabled
    std::string _prefix;
    std::string _sufix;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void UpdateText();

    Handle<Text> text_;
};

}  // namespace Zorvikon
