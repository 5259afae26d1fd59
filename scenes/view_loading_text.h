// "Loading" with one to four dots in turn, a step every `dotTime` seconds.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class Text;

class View_LoadingText : public Component {
public:
    float dotTime = 0.1f;  // authored
    int dotCount = 0;

    void UpdateDot();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    Handle<Text> _text;
};

}  // namespace Zorvikon
