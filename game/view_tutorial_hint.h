// The tutorial's hint on the game screen: what to do, from the first tap to the first
// level-up.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {
class Text;
}

namespace Zorvikon::Glowpost {

class View_GLP_TutorialHint : public Component {
public:
    // Authored.
    std::string _tapHint = "Tap to take a selfie";
    std::string _levelHint = "Fill the bar to level up";

    // Wired to the selfie-finished channel: after the first selfie the hint moves on.
    void OnSelfieFinished(float likes);

protected:
    void OnCreated() override;

private:
    Handle<Text> _text;
};

}  // namespace Zorvikon::Glowpost
