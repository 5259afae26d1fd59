// Cycles the colour of the text on its object through a list, in list order: it starts at
// the first colour, and each frame moves every channel towards the next colour by at most
// `switchSpeed` a second; once there, the one after is next, the first again after the
// last. An empty list, or no text, is a warning and nothing changes.
#pragma once

#include <vector>

#include "engine/color.h"
#include "engine/component.h"

namespace Zorvikon {

class Text;

class Behaviour_TextColorRandomizer : public Component {
public:
    float switchSpeed = 1.0f;
    std::vector<Color> colorRange;
    Color currentColor;
    int currentColorID = 0;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Handle<Text> text_;
};

}  // namespace Zorvikon
